#pragma once

#include "engine/resource/EmbeddedAsset.h"
#include "engine/resource/ResourceEvent.h"
#include "foundation/events/EventDispatcher.h"
#include "foundation/markup/XmlNode.h"
#include "platform/io/PendingLoad.h"

#include <set>

namespace dve {

/// One file of one kind, loaded once and shared by everyone who asks the `ResourceManager` for it.
///
/// It is pending until it dispatches `ResourceEvent::LOADED_EVENT` or `FAILED_EVENT`; content that it accepts
/// while loaded gives `UPDATED_EVENT`.
class Resource : public EventDispatcher {
    DVE_CLASS(Resource)

public:
    const Text& filename() const { return _filename; }
    /// Can be set once.
    void setFilename(const Text& filename);

    /// Where the content is fetched from; it may differ from the name. Set by whoever fetches it.
    void setLocation(std::string location) { _location = std::move(location); }
    /// What messages call the resource: where it is fetched from, else its name.
    std::string location() const { return _location.empty() ? _filename.str() : _location; }

    bool isLoaded() const { return _isLoaded; }
    /// Never cleared, even by a later success.
    bool didFail() const { return _didFail; }
    bool isPending() const { return !_isLoaded && !_didFail; }

    /// The requests that the manager has counted, which have nothing to do with the `Ref`s to this object.
    int referenceCount() const { return _referenceCount; }
    void incrementReferenceCount() { ++_referenceCount; }
    void decrementReferenceCount() { --_referenceCount; }

    /// What an embedded resource was made from; null for a fetched one.
    const Ref<EmbeddedAsset>& embeddedClass() const { return _embeddedClass; }
    /// Can be set once.
    void setEmbeddedClass(const Ref<EmbeddedAsset>& asset);

    /// Fetches the content without a provider, and takes the location as its name.
    void load(const std::string& location);

    /// Takes content: at once if it is decoded already, else before the next frame. Content that the kind
    /// cannot even start on may throw. The base takes a `ByteArray` for `decode`.
    virtual void initialize(const Value& content);
    /// Like `initialize`, but an error fails the resource, so that nobody is left waiting for it.
    void initializeOrFail(const Value& content);

    void fail(const std::string& message) { onFailed(message); }

    /// Notes that a field of a file names this resource at `place`. What is wrong with the file is then said
    /// once, where the first such field names it, in the place of the resource's own line.
    void noteNamedAt(const XmlNode& place);
    /// Whether the first field that names the resource lies in the document of `element`.
    bool isNamedIn(const XmlNode& element) const { return _namedAt.isInDocumentOf(element); }

    /// Tells the player, once, that content which has loaded proved to be damaged when it was put to use.
    void reportUnusable(std::string_view cause) const;
    bool provedUnusable() const { return _reportedUnusable; }
    /// Whether the complaint is new about this resource, which then remembers it. Every user of a file meets
    /// its fault, and the log says it once.
    bool isNewComplaint(const std::string& complaint) const { return _complaints.insert(complaint).second; }

    /// Frees the content and drops what is under way. The resource still reads as loaded or failed.
    virtual void dispose();

protected:
    /// Whether the kind accepts the content, which it then stores.
    virtual bool onContentReady(const Value& content);
    /// What the base `initialize` makes of a file: the pixels of an image.
    virtual Value decode(ByteSpan file) const;

    /// Before the next frame, hands what `decoder` gives to `processLoadedContent`; its error fails the load.
    void decodeLater(std::function<Value()> decoder);
    /// Offers the content to `onContentReady` and announces the outcome. `flaw` says what is wrong with the
    /// content, if it is refused.
    void processLoadedContent(const Value& content, std::string_view flaw = {});
    /// Content that cannot be taken in: the failure names the file that it came from.
    void onUndecodable(const std::string& message);
    void onFailed(const std::string& message);
    void onUpdated() { announce(ResourceEvent::UPDATED_EVENT); }

private:
    /// The file as the player can find it; empty for content that was not fetched.
    std::string place() const { return _location.empty() ? std::string() : placeOf(_location); }
    void onFetched(LoadResult& result);
    void announce(Name type);
    void dropPendingWork();
    /// Says what is wrong with the file: where a file first names it, or else on a line of its own.
    void sayFault(const std::string& fault) const;

    Text _filename;
    std::string _location;
    bool _isLoaded = false;
    bool _didFail = false;
    mutable bool _reportedUnusable = false;
    XmlNode _namedAt;
    mutable std::set<std::string, std::less<>> _complaints;
    int _referenceCount = 0;
    Ref<EmbeddedAsset> _embeddedClass;
    Ref<PendingLoad> _pendingFetch;
    /// The receiver of the posted decode, which dropping it cancels.
    Ref<Object> _pendingDecode;
};

} // namespace dve

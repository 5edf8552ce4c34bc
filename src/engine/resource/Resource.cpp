#include "engine/resource/Resource.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"
#include "foundation/values/ByteArray.h"
#include "platform/display/ImageCodec.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

namespace dve {

void Resource::describe(ClassBuilder<Resource>& type)
{
    type.named("com.dorvik.engine.resource.Resource")
        .extends<EventDispatcher>()
        .property("filename", &Resource::filename, &Resource::setFilename)
        .property("isLoaded", &Resource::isLoaded)
        .property("didFail", &Resource::didFail)
        .property("referenceCount", &Resource::referenceCount)
        .property("embeddedClass", &Resource::embeddedClass, &Resource::setEmbeddedClass)
        .method("load", &Resource::load)
        .method("initialize", &Resource::initialize)
        .method("incrementReferenceCount", &Resource::incrementReferenceCount)
        .method("dispose", &Resource::dispose)
        .method("decrementReferenceCount", &Resource::decrementReferenceCount)
        .method("fail", &Resource::fail);
}

void Resource::setFilename(const Text& filename)
{
    if (_filename.isNull())
        _filename = filename;
    else
        Logger::warn(this, "set filename", "Can't change the filename of a resource once it has been set.");
}

void Resource::setEmbeddedClass(const Ref<EmbeddedAsset>& asset)
{
    if (!_embeddedClass)
        _embeddedClass = asset;
    else
        Logger::warn(this, "set EmbeddedClass",
                     "Can't change the embeddedClass object once it has been set.");
}

void Resource::load(const std::string& location)
{
    _filename = location;
    _location = location;
    _pendingFetch = loadBytes(location, {this, &Resource::onFetched});
}

void Resource::onFetched(LoadResult& result)
{
    if (result.succeeded())
        initializeOrFail(makeRef<ByteArray>(std::move(result.bytes)));
    else
        onFailed(result.error);
}

void Resource::initialize(const Value& content)
{
    const Ref<ByteArray> file = content.as<ByteArray>();
    if (!file)
        throw TypeError("The default Resource can only process byte buffers.");
    decodeLater([this, file] { return decode(file->bytes); });
}

void Resource::initializeOrFail(const Value& content)
{
    try {
        initialize(content);
    } catch (const std::exception& error) {
        onUndecodable(error.what());
    }
}

void Resource::dispose()
{
    dropPendingWork();
}

bool Resource::onContentReady(const Value&)
{
    return false;
}

Value Resource::decode(ByteSpan file) const
{
    return decodeImage(file);
}

void Resource::decodeLater(std::function<Value()> decoder)
{
    const auto run = [this, decoder = std::move(decoder)] {
        const Ref<Resource> keepAlive = this;
        try {
            processLoadedContent(decoder());
        } catch (const std::exception& error) {
            onUndecodable(error.what());
        }
    };
    _pendingDecode = makeRef<Object>();
    DVE::mainStage().post({_pendingDecode.get(), run});
}

void Resource::processLoadedContent(const Value& content, std::string_view flaw)
{
    try {
        if (!onContentReady(content))
            return onUndecodable(flaw.empty() ? "Got false from onContentReady - the data wasn't accepted."
                                              : std::string(flaw));
    } catch (const std::exception& error) {
        Logger::error(this, "Load", "Failed to load! {}", error.what());
        return onUndecodable("The resource type does not match the loaded content.");
    }
    dropPendingWork();
    if (std::exchange(_isLoaded, true))
        onUpdated();
    else
        announce(ResourceEvent::LOADED_EVENT);
}

void Resource::onUndecodable(const std::string& message)
{
    const std::string file = place();
    onFailed(file.empty() ? message : fmt::format("Cannot decode {}: {}", file, message));
}

void Resource::onFailed(const std::string& message)
{
    _isLoaded = false;
    _didFail = true;
    dropPendingWork();
    if (_namedAt) {
        sayFault(fmt::format("the file {} cannot be loaded: {}", _filename.str(), message));
    } else {
        // A resource's name need not be a file's: it is named by the file it was fetched from.
        const std::string lead = fmt::format("Resource {} failed to load with error: ", location());
        // Where the log runs, its line is the one that tells of the failure. The shipping game has only the
        // report, in which a file that was fetched is named once, by the path where it was looked for, as
        // the failure of every fetch names it.
        Logger::errorOrReport(this, "Load", lead + message, _location.empty() ? lead + message : message);
    }
    announce(ResourceEvent::FAILED_EVENT);
}

void Resource::reportUnusable(std::string_view cause) const
{
    if (!std::exchange(_reportedUnusable, true))
        sayFault(fmt::format("The file {} cannot be used: {}", _location.empty() ? _filename.str() : place(),
                             cause));
}

void Resource::noteNamedAt(const XmlNode& place)
{
    // What is wrong with a file that is known already has been said.
    if (!_namedAt && isPending())
        _namedAt = place;
}

void Resource::sayFault(const std::string& fault) const
{
    // A file that a level names and cannot have is a fault of the level, as a reference to nothing is.
    if (_namedAt)
        Serializer::instance().reportFault(_namedAt, fault);
    else
        Diagnostics::report(fault);
}

void Resource::announce(Name type)
{
    // A listener's error says nothing about the content, so it must not reach whoever judges that.
    Diagnostics::guard([&] { dispatchEvent(makeRef<ResourceEvent>(type, this)); });
}

void Resource::dropPendingWork()
{
    _pendingFetch = nullptr;
    _pendingDecode = nullptr;
}

} // namespace dve

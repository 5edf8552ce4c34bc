/*
 * Loads a bundle in two stages: first its XML manifest, then the files named there, through a
 * FetchQueue. Each asset becomes an entry in _entries, and its index there is the key of its
 * content in the queue. When the queue completes, the entries get their contents and are
 * registered together. A failure at either stage resets the state and sends FAILED_EVENT; success
 * sends LOADED_EVENT.
 */
#include "engine/resource/bundle/ExternalResourceFile.h"

#include "engine/resource/bundle/ExternalResourceBundle.h"
#include "engine/resource/provider/FetchQueueResourceProvider.h"
#include "engine/serialization/TypeUtility.h"
#include "platform/io/Address.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

namespace {

/// Where a file that the manifest names is; a `FormatError` if the name could lead out of its folder.
std::string locationInBundle(const std::string& manifest, const std::string& file)
{
    const bool isRemote = isAddress(manifest);
    // An address loses its query and fragment first, as a slash in them would be taken for a
    // folder. In a local path "?" and "#" may belong to a name.
    const std::string path = isRemote ? manifest.substr(0, manifest.find_first_of("?#")) : manifest;
    // "packs/a/manifest.xml" gives "packs/a/". Without a slash, npos + 1 wraps to 0 and the folder
    // is empty.
    std::string location = path.substr(0, path.rfind('/') + 1);
    for (const std::string& step : split(file, '/')) {
        // The empty step also rules out a leading or doubled slash.
        if (step.empty() || step == ".." || step.find_first_of("\\:") != std::string::npos)
            throw FormatError(fmt::format("The name '{}' does not stay inside the bundle.", file));
        // Steps are encoded one by one so that the slashes between them survive.
        location += (isRemote ? percentEncode(step) : step) + '/';
    }
    // Drops the slash added after the last step: "packs/a/img/Sky.png/" loses its end.
    location.pop_back();
    return location;
}

FetchQueue::Form deliveryForm(const BundleEntry& entry)
{
    // An unknown class name gives null and so the raw form; resolveKind logs it at registration.
    const Class* kind = entry.className.empty() ? ResourceBundle::kindOfFile(entry.source)
                                                : TypeUtility::getClassDescription(entry.className);
    return kind ? FetchQueueResourceProvider::deliveryForm(*kind, entry.source) : FetchQueue::Form::Raw;
}

} // namespace

void ExternalResourceFile::describe(ClassBuilder<ExternalResourceFile>& type)
{
    type.named("com.dorvik.engine.resource.ExternalResourceFile")
        .extends<EventDispatcher>()
        .property("fileName", &ExternalResourceFile::fileName)
        .property("isLoaded", &ExternalResourceFile::isLoaded)
        .property("didFail", &ExternalResourceFile::didFail)
        .property("progress", &ExternalResourceFile::progress);
}

void ExternalResourceFile::load(const std::string& location)
{
    // Clears what an earlier load left. Assets registered by then stay registered.
    unload();
    _fileName = location;
    _manifestFetch = loadBytes(location, {this, &ExternalResourceFile::onManifestFetched});
}

void ExternalResourceFile::unload()
{
    _isLoaded = false;
    _progress = 0;
    _manifestFetch = nullptr;
    _entries.clear();
    // The queue outlives this call when one of its own signals led here.
    if (const Ref<FetchQueue> queue = std::exchange(_queue, nullptr)) {
        queue->progressed.removeAll();
        queue->completed.removeAll();
    }
}

void ExternalResourceFile::onManifestFetched(LoadResult& result)
{
    if (!result.succeeded())
        return fail(result.error);

    // Made before parsing, since requestAsset adds to it, and started only once the handlers are
    // attached, so that no signal is missed.
    _queue = makeRef<FetchQueue>(_fileName, FetchQueueResourceProvider::defaultConnections);
    try {
        const XmlNode manifest = XmlNode::parse(asText(result.bytes));
        if (manifest.name() != "bundle")
            throw FormatError("The root element is not <bundle>.");
        for (const XmlNode& element : manifest.children("asset"))
            requestAsset(element);
    } catch (const FormatError& error) {
        return fail(error.what());
    }
    // One failed file fails the whole bundle: unload removes the completed handler, so nothing is
    // registered.
    _queue->itemFailed.add({this, [this](const std::string&, const std::string& error) { fail(error); }});
    _queue->progressed.add({this, [this](double share) { _progress = share; }});
    _queue->completed.add({this, &ExternalResourceFile::registerAssets});
    _queue->start();
}

void ExternalResourceFile::requestAsset(const XmlNode& element)
{
    const BundleEntry entry{.name = element.attribute("name"),
                            .source = element.attribute("source"),
                            .className = element.attribute("type")};
    // A "file" attribute lets the asset be requested by a name other than its file's.
    const std::string file = element.hasAttribute("file") ? element.attribute("file") : entry.source;
    if (!entry.source.empty())
        _queue->add(locationInBundle(_fileName, file), std::to_string(_entries.size()), deliveryForm(entry));
    // An entry without a source is kept too, though nothing is queued for it: the third asset must
    // stay at index 2 to match its key "2". checkDeclared turns it away later.
    _entries.push_back(entry);
}

void ExternalResourceFile::registerAssets()
{
    for (std::size_t index = 0; index < _entries.size(); ++index)
        _entries[index].value = _queue->takeContent(std::to_string(index));
    // The constructor does all the registering, so the object can go at once.
    makeRef<ExternalResourceBundle>(std::exchange(_entries, {}));
    _isLoaded = true;
    dispatchEvent(makeRef<ResourceEvent>(ResourceEvent::LOADED_EVENT, nullptr));
}

void ExternalResourceFile::fail(std::string_view cause)
{
    // Runs first because it resets the state; the event goes last so that listeners see the final
    // one. _fileName survives for the message.
    unload();
    _didFail = true;
    Diagnostics::report(fmt::format("The bundle {} failed to load with error: {}", _fileName, cause));
    dispatchEvent(makeRef<ResourceEvent>(ResourceEvent::FAILED_EVENT, nullptr));
}

} // namespace dve

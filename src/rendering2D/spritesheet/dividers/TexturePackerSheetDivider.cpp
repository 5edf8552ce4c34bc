/*
 * Answers a sheet's questions about its frames from a JSON frame list. The parsed lists lie in a
 * cache shared through the runtime, and each divider holds a pointer to the one of its file.
 * setResource() takes the list at once if the file is loaded; otherwise it comes with the load
 * event or the next call of isLoaded(). When the file is updated, the divider fetches the list
 * again, hands itself to its sheet anew and resets the owning entity.
 */
#include "rendering2D/spritesheet/dividers/TexturePackerSheetDivider.h"

#include "engine/debug/Logger.h"
#include "engine/entity/IEntity.h"
#include "foundation/Runtime.h"
#include "rendering2D/spritesheet/ISpriteSheet.h"

#include <unordered_map>

namespace dve {

namespace {

// Stands in for a frame that cannot be found, so a caller still gets an area of one pixel.
constexpr Rectangle missingFrame{0, 0, 1, 1};

// Lists are handed out as shared pointers to constant data, so a divider that still holds an old
// list keeps it intact when the entry is replaced.
class FrameListCache {
public:
    std::shared_ptr<const PackedFrameList> framesOf(const JSONResource& file)
    {
        Entry& entry = _byFileName[file.filename().str()];
        // The file may have got new content while no divider was there to hear of it.
        if (!entry.frames || entry.document != file.jsonData())
            entry = {file.jsonData(), std::make_shared<const PackedFrameList>(parse(file))};
        return entry.frames;
    }

private:
    struct Entry {
        // The content that the frames were parsed from; if the file's data differs from it, the
        // entry is stale.
        Value document;
        std::shared_ptr<const PackedFrameList> frames;
    };

    static PackedFrameList parse(const JSONResource& file)
    {
        try {
            PackedFrameList frames = parsePackedFrameList(file.jsonData());
            warnOfSharedNames(file, frames);
            return frames;
        } catch (const FormatError& error) {
            // The empty list is cached like a good one, so the same broken content is neither
            // parsed nor reported again.
            Logger::error(classOf<TexturePackerSheetDivider>(), "buildFrames", "'{}' is not a frame list. {}",
                          file.location(), error.what());
            file.reportUnusable(error.what());
            return {};
        }
    }

    /// Names end at their first full stop, so two frames may well have one; the list is parsed once, and the
    /// warning comes once with it.
    static void warnOfSharedNames(const JSONResource& file, const PackedFrameList& frames)
    {
        // The keys are views into the names in `frames`, which stays unchanged while the map
        // lives.
        std::unordered_map<std::string_view, const CoordinateDataVO*> firstOfName;
        for (const CoordinateDataVO& frame : frames) {
            const auto [first, isFirst] = firstOfName.try_emplace(frame.name, &frame);
            if (!isFirst)
                Logger::warn(
                    classOf<TexturePackerSheetDivider>(), "buildFrames",
                    "The frames {} and {} of {} are both named {}, so a lookup by that name finds only "
                    "the first.",
                    first->second->fileName, frame.fileName, file.filename(), frame.name);
        }
    }

    std::map<std::string, Entry> _byFileName;
};

} // namespace

void TexturePackerSheetDivider::describe(ClassBuilder<TexturePackerSheetDivider>& type)
{
    using Self = TexturePackerSheetDivider;
    type.named("com.dorvik.rendering2D.spritesheet.TexturePackerSheetDivider")
        .implements<ISpriteSheetNamedFramesDivider, ISpriteSheetDivider>()
        .property("owningSheet", &Self::owningSheet, &Self::setOwningSheet)
        .editorIgnore()
        .property("frameCount", &Self::frameCount)
        .property("resource", &Self::resource, &Self::setResource)
        .property("isLoaded", &Self::isLoaded)
        .method("getFrameByName", &Self::getFrameByName)
        .method("getFrameArea", &Self::getFrameArea)
        .method("getFrameAreaUnTrimmed", &Self::getFrameAreaUnTrimmed)
        .method("getFrameNameByIndex", &Self::getFrameNameByIndex, {false})
        .method("getFrameIndexByName", &Self::getFrameIndexByName)
        .method("isFrameAreaRotated", &Self::isFrameAreaRotated)
        .method("clone", &Self::clone)
        .method("copy", &Self::copy)
        .method("destroy", &Self::destroy);
}

void TexturePackerSheetDivider::setResource(Ref<JSONResource> resource)
{
    if (resource != _resource) {
        if (_resource)
            _resource->removeEventListenersOf(this);
        _resource = std::move(resource);
        if (_resource)
            _resource->addEventListener(ResourceEvent::UPDATED_EVENT,
                                        {this, &TexturePackerSheetDivider::onResourceUpdated});
    }
    // Cleared in any case: if the new file is null or still loading, the old frames must not be
    // answered for it.
    _frames = nullptr;
    buildFrames();
}

void TexturePackerSheetDivider::setOwningSheet(ISpriteSheet* sheet)
{
    _owningSheet = sheet;
}

bool TexturePackerSheetDivider::isLoaded()
{
    if (!_resource || !_resource->isLoaded())
        return false;
    // Parses late if another divider's listener took the load event. From here on `_frames` is
    // set, which getFrameIndexByName() relies on.
    if (!_frames)
        buildFrames();
    return true;
}

const CoordinateDataVO* TexturePackerSheetDivider::frameAt(int index) const
{
    // frameCount() is 0 while there is no list, so the pointer is not followed then.
    return index >= 0 && index < frameCount() ? &(*_frames)[index] : nullptr;
}

Rectangle TexturePackerSheetDivider::getFrameArea(int index)
{
    const CoordinateDataVO* frame = isLoaded() ? frameAt(std::max(index, 0)) : nullptr;
    return frame ? frame->frameBounds : missingFrame;
}

std::optional<Rectangle> TexturePackerSheetDivider::getFrameAreaUnTrimmed(int index)
{
    const CoordinateDataVO* frame = isLoaded() ? frameAt(std::max(index, 0)) : nullptr;
    return frame ? frame->frameUnTrimmedBounds : missingFrame;
}

Text TexturePackerSheetDivider::getFrameNameByIndex(int index, bool withExtension) const
{
    // This does not parse the list; until it has been fetched the name is empty.
    const CoordinateDataVO* frame = frameAt(index);
    return frame ? Text(withExtension ? frame->fileName : frame->name) : Text();
}

std::optional<Rectangle> TexturePackerSheetDivider::getFrameByName(const std::string& name)
{
    if (name.empty())
        throw Error("Name can not be null");
    const CoordinateDataVO* frame = frameAt(getFrameIndexByName(name));
    return frame ? std::optional(frame->frameBounds) : std::nullopt;
}

int TexturePackerSheetDivider::getFrameIndexByName(const std::string& name)
{
    if (!isLoaded())
        return -1;
    // The name is cut as in the list, so "walk.png" and "walk" find the same frame, the first of
    // that name.
    const auto found = std::ranges::find(*_frames, removeFileExtension(name), &CoordinateDataVO::name);
    return found == _frames->end() ? -1 : found->index;
}

bool TexturePackerSheetDivider::isFrameAreaRotated(int index) const
{
    const CoordinateDataVO* frame = frameAt(index);
    return frame && frame->rotated;
}

std::optional<std::string> TexturePackerSheetDivider::shortfallOf(const JSONResource& list, Point size)
{
    return tooSmallPictureMessage(*Runtime::get<FrameListCache>().framesOf(list), size,
                                  fmt::format("the frames that {} names", list.filename()));
}

int TexturePackerSheetDivider::frameCountOf(const JSONResource& list)
{
    return static_cast<int>(Runtime::get<FrameListCache>().framesOf(list)->size());
}

Ref<ISpriteSheetDivider> TexturePackerSheetDivider::clone() const
{
    const auto twin = makeRef<TexturePackerSheetDivider>();
    twin->setResource(_resource);
    return twin;
}

ISpriteSheetDivider* TexturePackerSheetDivider::copy(ISpriteSheetDivider* target) const
{
    auto* twin = dynamic_cast<TexturePackerSheetDivider*>(target);
    if (twin)
        twin->setResource(_resource);
    return twin;
}

void TexturePackerSheetDivider::destroy()
{
    _owningSheet = nullptr;
    // Giving up the file also removes the listeners and the frames.
    setResource(nullptr);
}

void TexturePackerSheetDivider::buildFrames()
{
    if (!_resource)
        return;
    if (_resource->isLoaded())
        _frames = Runtime::get<FrameListCache>().framesOf(*_resource);
    // One listener is enough: the other dividers of the file parse when their sheets next ask.
    else if (!_resource->hasEventListener(ResourceEvent::LOADED_EVENT))
        _resource->addEventListener(ResourceEvent::LOADED_EVENT,
                                    {this, &TexturePackerSheetDivider::onResourceReady});
}

void TexturePackerSheetDivider::onResourceReady()
{
    // Removed first, because buildFrames() registers no listener while the file still has one for
    // this event.
    _resource->removeEventListener(ResourceEvent::LOADED_EVENT,
                                   {this, &TexturePackerSheetDivider::onResourceReady});
    buildFrames();
    if (const auto sheet = _owningSheet.lock())
        sheet->setDivider(this);
}

void TexturePackerSheetDivider::onResourceUpdated()
{
    // If the data has changed, the cache parses it for the first divider that asks, and the others
    // share the result.
    buildFrames();
    const auto sheet = _owningSheet.lock();
    const auto component = sheet.as<IEntityComponent>();
    // Only a sheet that is a component of an entity is refreshed. Its cache is released before the
    // divider is set again, and the entity is reset last, once the sheet has been through both.
    if (const Ref<IEntity> entity = component ? component->owner() : nullptr) {
        sheet->releaseCache(false);
        sheet->setDivider(this);
        entity->reset();
    }
}

} // namespace dve

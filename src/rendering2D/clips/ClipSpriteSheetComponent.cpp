/*
 * Draws each frame of a clip into a bitmap at the sheet's scale and remembers where the clip's
 * origin lies in each. Building goes through `getSourceFrames`, which takes a shared entry from
 * the cache if the key matches, and otherwise rasterises one and stores it. A new file or symbol
 * only drops the frames, and the next `isLoaded` builds them if nothing else has. A new scale
 * drops them and also starts the rebuilding.
 */
#include "rendering2D/clips/ClipSpriteSheetComponent.h"

#include "engine/debug/Logger.h"
#include "engine/resource/ResourceUpdates.h"
#include "engine/util/ClipUtil.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

// `setScale` raises smaller values to this, negative ones too: {0, -2} becomes {0.1, 0.1}, so a
// sheet can't be mirrored by its scale.
constexpr double leastSheetScale = 0.1;

struct ClipFrameCache {
    FrameCache entries;
};

} // namespace

void ClipSpriteSheetComponent::describe(ClassBuilder<ClipSpriteSheetComponent>& type)
{
    using Self = ClipSpriteSheetComponent;
    type.named("com.dorvik.rendering2D.spritesheet.ClipSpriteSheetComponent")
        .extends<SpriteContainerComponentG2D>()
        .implements<ISpriteSheet>()
        .property("isDestroyed", &Self::isDestroyed)
        .property("cached", &Self::cached, &Self::setCached)
        .property("vclip", &Self::vclip, &Self::setVclip)
        .property("clipName", &Self::clipName, &Self::setClipName)
        .property("bounds", &Self::bounds)
        .property("smoothing", &Self::smoothing, &Self::setSmoothing)
        .property("scale", &Self::scale, [](Self& sheet, std::optional<Point> scale) {
            // Without a value the present scale is set again, which `setScale` ignores as no
            // change.
            sheet.setScale(scale.value_or(sheet.scale()));
        });
    describeSheetSource(type);
    type.method("destroy", &Self::destroy).method("releaseCache", &Self::releaseCache, {true});
}

FrameCache& ClipSpriteSheetComponent::clipFrameCache()
{
    return Runtime::get<ClipFrameCache>().entries;
}

void ClipSpriteSheetComponent::setCached(bool cached)
{
    CachingSpriteSheet::setCached(cached);
    rebuildFrames();
}

void ClipSpriteSheetComponent::setVclip(Ref<ClipResource> resource)
{
    if (resource != _resource)
        deleteFrames();
    holdAndFollow(_resource, std::move(resource), {this, &ClipSpriteSheetComponent::onResourceUpdated});
}

void ClipSpriteSheetComponent::setClipName(Text name)
{
    // The name is copied rather than moved into the exchange, as it is still compared with the
    // former one afterwards.
    if (std::exchange(_clipName, name) != name)
        deleteFrames();
}

void ClipSpriteSheetComponent::setScale(Point scale)
{
    scale = {std::max(leastSheetScale, scale.x), std::max(leastSheetScale, scale.y)};
    if (scale == _scale)
        return;
    // The key contains the scale, so it has to be taken before `_scale` changes. Taken later, it
    // would name the entry of the new scale and the former one would stay in the cache.
    const std::string formerKey = getFramesCacheKey();
    _scale = scale;
    deleteFrames();
    // The entry goes last: its sheets build again as soon as they hear of that, this one at its new scale.
    if (!cached())
        buildFrames();
    else if (const auto former = frameCache().extract(formerKey))
        former.mapped()->destroy();
}

bool ClipSpriteSheetComponent::isLoaded()
{
    if (hasFile() && !frames)
        buildFrames();
    return hasFile() && frames;
}

BitmapData* ClipSpriteSheetComponent::getFrame(int index, double direction)
{
    // A frame that is no bitmap comes back as null, though the centre has moved to it by then.
    return dynamic_cast<BitmapData*>(handOutFrame(index, direction));
}

Object* ClipSpriteSheetComponent::handOutFrame(int index, double direction)
{
    const auto rawIndex = rawIndexOf(index, direction);
    if (!rawIndex || frames->empty())
        return nullptr;
    // Frames are cropped to their content, so the origin lies elsewhere in each. The centre is
    // therefore valid only for the frame handed out last.
    _center = _frameCenters[positionInList(*rawIndex)];
    return frameAt(*rawIndex);
}

void ClipSpriteSheetComponent::setImageData(Ref<BitmapData>)
{
    Logger::warn(this, "imageData", "You can not set raw image data on a vclip spritesheet");
}

void ClipSpriteSheetComponent::setDivider(Ref<ISpriteSheetDivider>)
{
    Logger::warn(this, "divider", "You can not set a divider on a vclip spritesheet");
}

void ClipSpriteSheetComponent::onAdd()
{
    CachingSpriteSheet::onAdd();
    if (!frames)
        buildFrames();
}

std::optional<FrameList> ClipSpriteSheetComponent::getSourceFrames()
{
    if (!hasFile())
        return std::nullopt;
    // An entry of another kind counts as missing, and the frames are drawn anew.
    Ref<CachedFramesDataClip> entry = dynamic_cast<CachedFramesDataClip*>(getCachedFrames());
    if (entry) {
        takeEntry(entry);
    } else {
        entry = rasterize();
        keepFrames(entry);
        // This holds until a frame is handed out. Bounds that start at (-20, -30) give a centre of
        // (20, 30).
        _center = Point() - bounds().topLeft();
    }
    _frameCenters = entry->frameCenters;
    return entry->frames;
}

std::string ClipSpriteSheetComponent::getFramesCacheKey() const
{
    if (!_resource || _resource->filename().empty())
        return {};
    // For example "hero.swf:_:1:1.5:0.5" for the root of a file, smoothed, at a scale of 1.5 by
    // 0.5.
    return fmt::format("{}:{}:{:d}:{}:{}", _resource->filename(), _clipName.empty() ? "_" : _clipName.str(),
                       _smoothing, _scale.x, _scale.y);
}

void ClipSpriteSheetComponent::releaseSource()
{
    setVclip(nullptr);
    _frameCenters.clear();
}

// Needs a resource, which `getSourceFrames` has made sure of before it rasterises.
Ref<Clip> ClipSpriteSheetComponent::getClip() const
{
    if (!_clipName.empty() && _resource->codeDomain())
        if (auto symbol = _resource->getExportedAsset(_clipName.str()).as<Clip>())
            return symbol;
    return _resource->clip();
}

Ref<CachedFramesDataClip> ClipSpriteSheetComponent::rasterize()
{
    const Ref<Clip> clip = getClip();
    ClipUtil::stopClips(clip.get());

    FrameList pictures;
    std::vector<Point> centers;
    Rectangle extent;
    // A clip counts its frames from 1 and the lists from 0, so clip frame 1 ends up at index 0.
    for (int frame = 1; frame <= clip->totalFrames(); ++frame) {
        clip->gotoAndStop(frame);
        const auto [picture, area] = ClipUtil::getBitmapDataByDisplay(*clip, _scale, clip->colorTransform());
        // Given no frame, a renderer would go on showing the one before.
        pictures.push_back(picture ? picture : makeRef<BitmapData>(1, 1, true, 0));
        // The area is in the clip's own units and the centre in pixels of the picture: content
        // that starts at (-10, -5) puts the origin at (20, 10) at a scale of 2.
        centers.push_back(Point() - Point{area.x * _scale.x, area.y * _scale.y});
        extent = extent.united(area);
    }
    return makeRef<CachedFramesDataClip>(std::move(pictures), extent, clip, std::move(centers), _scale);
}

void ClipSpriteSheetComponent::onResourceUpdated()
{
    // The key doesn't change with the content of the file. If the entry stayed, the rebuild would
    // find the old pictures under it.
    releaseCache(false);
    rebuildFrames();
    resetOwner();
}

} // namespace dve

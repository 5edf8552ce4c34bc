#pragma once

#include "engine/resource/ClipResource.h"
#include "rendering2D/clips/CachedFramesDataClip.h"
#include "rendering2D/spritesheet/CachingSpriteSheet.h"

namespace dve {

/// A sheet with one bitmap for each frame of a clip, no larger than that frame's content.
///
/// Its `center` is where the clip's origin lies in the frame handed out last. The cached sheets of one file,
/// symbol, smoothing and scale share their frames.
class ClipSpriteSheetComponent : public CachingSpriteSheet {
    DVE_CLASS(ClipSpriteSheetComponent)

public:
    ClipSpriteSheetComponent() { _defaultCenter = false; }

    /// Builds the frames anew.
    void setCached(bool cached) override;
    ClipResource* vclip() const { return _resource.get(); }
    void setVclip(Ref<ClipResource> resource);
    const Text& clipName() const { return _clipName; }
    /// The symbol to rasterise. The root stands in for one that the file lacks, and for a shape.
    void setClipName(Text name);
    /// It only keeps sheets from sharing their frames.
    bool smoothing() const { return _smoothing; }
    void setSmoothing(bool smoothing) { _smoothing = smoothing; }
    Point scale() const { return _scale; }
    /// At least 0.1 on each axis. The sheets that shared the former frames have to build theirs again.
    void setScale(Point scale);

    /// Builds the frames, if the file is there.
    bool isLoaded() override;
    BitmapData* getFrame(int index, double direction = 0) override;

    // A clip sheet has neither of these, and refuses them with a warning.

    BitmapData* imageData() const override { return nullptr; }
    void setImageData(Ref<BitmapData> data) override;
    ISpriteSheetDivider* divider() const override { return nullptr; }
    void setDivider(Ref<ISpriteSheetDivider> divider) override;

protected:
    static FrameCache& clipFrameCache();

    void onAdd() override;
    std::optional<FrameList> getSourceFrames() override;
    std::string getFramesCacheKey() const override;
    void releaseSource() override;

    /// Draws every frame of the clip. The result need not go into the cache.
    virtual Ref<CachedFramesDataClip> rasterize();
    /// The frame as `getFrame` chooses it, of whatever kind; the sheet's centre becomes that frame's.
    Object* handOutFrame(int index, double direction);

private:
    FrameCache& frameCache() const final { return clipFrameCache(); }

    bool hasFile() const { return _resource && _resource->isLoaded(); }
    Ref<Clip> getClip() const;
    void onResourceUpdated();

    Ref<ClipResource> _resource;
    Text _clipName;
    std::vector<Point> _frameCenters;
    Point _scale{1, 1};
    bool _smoothing = true;
};

} // namespace dve

#pragma once

#include "platform/display/BitmapData.h"

namespace dve {

class ImageResource;
class ISpriteSheetDivider;

/// The part of a sheet's contract that `SpriteContainerComponent` fulfils for all of them.
class ISpriteFrames {
public:
    virtual ~ISpriteFrames() = default;

    /// Whether frames can be handed out.
    virtual bool isLoaded() = 0;
    /// The frame of the direction, in degrees, that is nearest to the one asked for; null if there is none.
    virtual BitmapData* getFrame(int index, double direction = 0) = 0;
    /// For each direction.
    virtual int frameCount() = 0;
    /// Cuts the list of frames down to that length.
    virtual void setFrameCount(int count) = 0;

    /// The frames' pivot, in their own pixels.
    virtual Point center() const = 0;
    /// None stands for the middle of the first frame, from the next build on.
    virtual void setCenter(std::optional<Point> center) = 0;
    /// Whether the centre is that default.
    virtual bool centered() const = 0;
};

/// Holds the frames of an animated picture, and hands them out by index and direction.
class ISpriteSheet : public virtual ISpriteFrames {
    DVE_INTERFACE(ISpriteSheet, "com.dorvik.rendering2D.spritesheet.ISpriteSheet")

public:
    /// Gives up the frames and what they were made from.
    virtual void destroy() = 0;
    virtual bool isDestroyed() const = 0;

    /// Whether the frames are shared with other sheets of the same source.
    virtual bool cached() const = 0;
    virtual void setCached(bool cached) = 0;
    /// Destroys the shared frames; the sheets that use them drop them and reset their entities.
    virtual void releaseCache(bool onlyIfUnreferenced = true) = 0;

    /// What the frames are cut from.
    virtual BitmapData* imageData() const = 0;
    virtual void setImageData(Ref<BitmapData> data) = 0;
    /// The size of that image, which is known also when its pixels live on the GPU only.
    virtual Point imageSize() const { return imageData() ? imageData()->rect().size() : Point(); }
    virtual ISpriteSheetDivider* divider() const = 0;
    virtual void setDivider(Ref<ISpriteSheetDivider> divider) = 0;
    /// A rectangle that every frame fits into.
    virtual Rectangle bounds() const = 0;
};

/// A sheet that is cut from an image file.
class IImageSpriteSheet : public virtual ISpriteSheet {
    DVE_INTERFACE(IImageSpriteSheet, "com.dorvik.rendering2D.spritesheet.IImageSpriteSheet")

public:
    virtual ImageResource* image() const = 0;
    virtual void setImage(Ref<ImageResource> image) = 0;
};

} // namespace dve

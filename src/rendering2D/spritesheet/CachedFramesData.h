#pragma once

#include "foundation/events/Signal.h"
#include "foundation/reflection/Reflection.h"
#include "rendering2D/spritesheet/FrameList.h"
#include "rendering2D/spritesheet/dividers/ISpriteSheetDivider.h"

#include <map>

namespace dve {

/// The frames that the sheets of one source share.
class CachedFramesData : public Object {
    DVE_CLASS(CachedFramesData)

public:
    CachedFramesData(FrameList frames, Text fileName, Ref<ISpriteSheetDivider> divider,
                     std::optional<Rectangle> bounds)
        : frames(std::move(frames)), fileName(std::move(fileName)), divider(std::move(divider)),
          bounds(bounds)
    {
    }

    /// Dispatches `released`, then disposes the frames.
    virtual void destroy();

    FrameList frames;
    Text fileName;
    /// The entry's own, which outlasts the sheet that it was cloned from.
    Ref<ISpriteSheetDivider> divider;
    /// The sheets that hold the entry, which have nothing to do with the `Ref`s to this object.
    int referenceCount = 0;
    std::optional<Rectangle> bounds;
    Signal<CachedFramesData&> released;
};

using FrameCache = std::map<std::string, Ref<CachedFramesData>>;

} // namespace dve

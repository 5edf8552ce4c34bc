#pragma once

#include "engine/util/ImageFrameData.h"
#include "platform/display/clip/Clip.h"

namespace dve {

/// Measures, stops and rasterises clips and other display objects.
struct ClipUtil {
    /// Where the top left corner of the object's bounds lies, seen from its origin. Throws for null.
    static Point getRegistrationPoint(const DisplayObject* object);
    /// Moves the container's origin, while its children stay where they are. Throws for null.
    static void setRegistrationPoint(DisplayObjectContainer* container, double x, double y);

    /// Sends the clip and those nested in it to their first frames.
    static void stopClips(Clip* clip);
    /// Depth first, through children that are clips. A visit may change the frame of the clip it is given.
    static void forEachNestedClip(const Clip* parent, const std::function<void(Clip&)>& visit);

    /// The bounds in the parent's space with what the object's filters add: whole pixels, at least 1 by 1.
    static Rectangle getRealBounds(const DisplayObject& object);
    /// Draws what lies within `getRealBounds`.
    static ImageFrameData getBitmapDataByDisplay(const DisplayObject& object, Point scale = {1, 1},
                                                 const ColorTransform& colors = {});
};

} // namespace dve

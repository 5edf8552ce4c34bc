#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// What data tells a scrolling renderer, on the display list and on the GPU alike.
class ScrollSettings {
public:
    /// Level data carries it; nothing reads it.
    bool autoCorrectImageSize = true;
    /// In pixels of the image to a second. The picture moves in this direction.
    Live<Point> scrollSpeed;

protected:
    template <class Renderer>
    static ClassBuilder<Renderer>& describeScrolling(ClassBuilder<Renderer>& type)
    {
        return type.field("autoCorrectImageSize", &ScrollSettings::autoCorrectImageSize)
            .editorData("inspectable", "true")
            .field("scrollSpeed", &ScrollSettings::scrollSpeed)
            .editorData("inspectable", "true");
    }
};

} // namespace dve

#pragma once

#include "foundation/geometry/Geometry.h"

namespace dve {

/// Where the stage lies in a window: as large as fits, undistorted and centred.
class Letterbox {
public:
    explicit Letterbox(Point windowSize);

    /// The stage in its own coordinates.
    const Rectangle& stage() const { return _stage; }
    bool isScaled() const { return _toWindow.a != 1; }
    Matrix toWindow() const { return _toWindow; }
    /// A point on the bars or outside the window gives the nearest one on the stage.
    Point toStage(Point inWindow) const;

private:
    Rectangle _stage;
    Matrix _toWindow;
};

} // namespace dve

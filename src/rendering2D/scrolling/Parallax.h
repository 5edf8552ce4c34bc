#pragma once

#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

/// The side of a parallax renderer that follows the view from frame to frame.
class Parallax {
public:
    /// For each axis: 1 moves the image with the world, 0 keeps it still in the view.
    Live<Point> parallaxFactor = Point{1, 1};

protected:
    struct Step {
        /// Where the renderer has to go to keep its place in the view.
        Point position;
        /// How far the picture moves inside the renderer.
        Point pictureShift;
    };

    template <class Renderer>
    static void describeParallax(ClassBuilder<Renderer>& type)
    {
        type.field("parallaxFactor", &Parallax::parallaxFactor).editorData("inspectable", "true");
    }

    /// What the view's movement since the last call asks for; none while the renderer has no view.
    std::optional<Step> followView(const DisplayObjectRenderer& renderer, bool isFirstFrame);
    void keepInView(DisplayObjectRenderer& renderer, const Step& step);

private:
    std::optional<Point> _lastPos;
    /// What snapping has cut off the position. Without it a slow view would leave the renderer behind.
    Point _remainder;
};

} // namespace dve

/*
 * Fits the stage into a window with one scale and whole-numbered margins, and maps window points
 * back.
 */
#include "platform/stage/Letterbox.h"

#include "platform/stage/Stage.h"

namespace dve {

Letterbox::Letterbox(Point windowSize)
{
    _stage.width = Stage::instance().stageWidth();
    _stage.height = Stage::instance().stageHeight();
    // A stage of 1920 by 1080 in a window of 960 by 1080 gets min(0.5, 1) = 0.5, and margins of 0
    // and 270. The lower bound of 1 keeps the scale above zero for an empty window.
    const double scale =
        std::min(std::max(windowSize.x, 1.0) / _stage.width, std::max(windowSize.y, 1.0) / _stage.height);
    const Point margin = (windowSize - _stage.size() * scale) / 2;
    _toWindow.scale(scale, scale).translate(roundHalfUp(margin.x), roundHalfUp(margin.y));
}

Point Letterbox::toStage(Point inWindow) const
{
    const Point point = (inWindow - Point{_toWindow.tx, _toWindow.ty}) / _toWindow.a;
    return {std::clamp(point.x, 0.0, _stage.width - 1), std::clamp(point.y, 0.0, _stage.height - 1)};
}

} // namespace dve

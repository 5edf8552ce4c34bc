#pragma once

#include "platform/display/DisplayObjectContainer.h"
#include "platform/display/Graphics.h"

namespace dve {

/// The general-purpose container of the display list, with a vector drawing behind its children.
class Sprite : public DisplayObjectContainer {
    DVE_CLASS(Sprite)

public:
    Graphics& graphics() { return _graphics; }

    Rectangle contentBounds() const override { return _graphics.bounds(); }
    bool contentCovers(Point point) const override { return _graphics.covers(point); }
    void paintContent(const Canvas& canvas) const override { _graphics.paint(canvas); }

protected:
    std::uint64_t sourceRevision() const override { return _graphics.revision(); }

private:
    Graphics _graphics;
};

} // namespace dve

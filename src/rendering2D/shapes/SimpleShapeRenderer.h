#pragma once

#include "gpu2D/renderers/DisplayObjectRendererG2D.h"
#include "platform/display/Sprite.h"

namespace dve {

/// Shows a filled square, a circle or both as a vector drawing, centred on its origin. Colours are 0xRRGGBB.
class SimpleShapeRenderer : public DisplayObjectRendererG2D {
    DVE_CLASS(SimpleShapeRenderer)

public:
    double lineAlpha() const { return _lineAlpha; }
    void setLineAlpha(double alpha) { change(_lineAlpha, alpha, _shapeDirty); }
    double lineSize() const { return _lineSize; }
    void setLineSize(double thickness) { change(_lineSize, thickness, _shapeDirty); }
    std::uint32_t lineColor() const { return _lineColor; }
    void setLineColor(std::uint32_t color) { change(_lineColor, color, _shapeDirty); }
    double fillAlpha() const { return _fillAlpha; }
    void setFillAlpha(double alpha) { change(_fillAlpha, alpha, _shapeDirty); }
    std::uint32_t fillColor() const { return _fillColor; }
    void setFillColor(std::uint32_t color) { change(_fillColor, color, _shapeDirty); }
    bool isCircle() const { return _isCircle; }
    void setIsCircle(bool isCircle) { change(_isCircle, isCircle, _shapeDirty); }
    bool isSquare() const { return _isSquare; }
    void setIsSquare(bool isSquare) { change(_isSquare, isSquare, _shapeDirty); }
    /// Of the circle, and half the side of the square.
    double radius() const { return _radius; }
    void setRadius(double radius) { change(_radius, radius, _shapeDirty); }

    /// Draws the shape now. Otherwise a change shows at the end of the renderer's next frame.
    virtual void redraw();
    void onFrame(double deltaTime) override;

protected:
    void onAdd() override;

    /// Replaces the drawing of `_shape` by those of the two figures that are chosen.
    void drawShape(const Rectangle& square, Point circleCenter);

    Ref<Sprite> _shape;
    bool _shapeDirty = true;

private:
    bool _isSquare = false;
    bool _isCircle = true;
    double _radius = 50;
    std::uint32_t _fillColor = 0xFF00FF;
    double _fillAlpha = 0.5;
    std::uint32_t _lineColor = 0x00FF00;
    double _lineSize = 0.5;
    double _lineAlpha = 1;
};

} // namespace dve

#pragma once

#include "platform/display/BitmapData.h"

#include <array>

namespace dve {

class CairoContext;
struct Canvas;

/// A vector drawing, recorded as by a pen: each stroke takes the line style, and joins the fill, then in
/// force.
///
/// Colours are 0xRRGGBB. Fills follow the non-zero winding rule. A step that is not finite is left out.
class Graphics {
public:
    /// Forgets the drawing, the line style and the fill.
    void clear();

    /// A thickness of 0 is a hairline, one pixel wide at any scale.
    void lineStyle(double thickness, std::uint32_t color = 0, double alpha = 1);
    void endLine() { _openLine.reset(); }
    void beginFill(std::uint32_t color, double alpha = 1);
    /// Fills with the bitmap, repeated; the matrix places it in the drawing.
    void beginBitmapFill(Ref<BitmapData> bitmap, const Matrix& matrix = {}, bool smoothing = false);
    /// Closes the outline of the fill.
    void endFill();

    void moveTo(Point point);
    void lineTo(Point point);
    /// A quadratic curve.
    void curveTo(Point control, Point end);
    void drawRect(const Rectangle& area);
    void drawCircle(Point center, double radius);

    /// Includes the thickness of lines.
    Rectangle bounds() const;
    /// Whether a fill or a line lies over the point, however transparent.
    bool covers(Point point) const;
    void paint(const Canvas& canvas) const;
    /// Grows with every change, also to the pixels of a bitmap fill.
    std::uint64_t revision() const;
    std::size_t stepCount() const { return _steps.size(); }

private:
    struct Step {
        enum class Kind { Move, Line, Cubic } kind;
        Point end;
        std::array<Point, 2> controls;
    };

    /// A fill or a line over a run of steps.
    struct Mark {
        std::uint32_t color = 0;
        double alpha = 1;
        /// None for a fill.
        std::optional<double> thickness;
        Ref<BitmapData> bitmap;
        Matrix bitmapMatrix;
        bool smoothing = false;
        Point start;
        std::size_t firstStep = 0;
        std::size_t endStep = 0;
    };

    std::size_t openMark(Mark mark);
    void openFill(Mark fill);
    void addStep(const Step& step);
    void include(Point point);
    void trace(CairoContext& context, const Mark& mark, const Matrix& matrix) const;
    void paintMark(const Canvas& canvas, const Mark& mark) const;

    std::vector<Step> _steps;
    std::vector<Mark> _marks;
    std::optional<std::size_t> _openFill;
    std::optional<std::size_t> _openLine;
    Point _pen;
    Point _outlineStart;
    Point _least{infinity, infinity};
    Point _greatest{-infinity, -infinity};
    std::uint64_t _revision = 0;
};

} // namespace dve

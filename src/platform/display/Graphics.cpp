/*
 * Records a drawing as a list of pen steps and paints it later through Cairo. A fill or a line is
 * a mark over a run of those steps, so a fill and a line that are open together share them. The
 * drawing methods all end in addStep, which widens the bounds, stores the step and extends the
 * open marks. Painting and hit testing both rebuild a mark's path with trace.
 */
#include "platform/display/Graphics.h"

#include "platform/display/raster/CairoContext.h"

#include <algorithm>

namespace dve {

namespace {

/// Where the controls of a cubic curve lie, in radii, for it to follow a quarter circle.
constexpr double quarterCircleHandle = 0.5522847498307936;
/// Cairo's fixed-point coordinates wrap around not far beyond this.
constexpr double farthestPixel = 2e6;

// Takes a point already in pixels. Each coordinate is clamped alone, so (4e6, 1e6) becomes (2e6,
// 1e6).
Point withinReach(Point point)
{
    return {std::clamp(point.x, -farthestPixel, farthestPixel),
            std::clamp(point.y, -farthestPixel, farthestPixel)};
}

/// The parameter, from 0 to 1, at which one coordinate of a quadratic curve turns round.
double turningPoint(double start, double control, double end)
{
    // The slope is zero at (start - control) / bend: 0, 10, 0 gives -10 / -20 = 0.5, where the
    // curve reaches 5. Without a bend the ends are the extremes, and addStep includes those.
    const double bend = start - 2 * control + end;
    return bend == 0 ? 0 : std::clamp((start - control) / bend, 0.0, 1.0);
}

// Must follow trace, whose points are already in pixels: Cairo keeps a path as placed, so the
// matrix set here shapes the pen alone. A hairline leaves the matrix out and stays one pixel wide.
void setPen(CairoContext& context, double thickness, const Matrix& matrix)
{
    if (thickness > 0)
        context.setMatrix(matrix);
    // The longer of the two transformed axes, so that the cap below holds in pixels: at a scale of
    // 2 a line is at most 1e6 units thick.
    const double scale = std::max(std::hypot(matrix.a, matrix.b), std::hypot(matrix.c, matrix.d));
    cairo_set_line_width(context, thickness > 0 ? std::min(thickness, farthestPixel / scale) : 1);
    cairo_set_line_cap(context, CAIRO_LINE_CAP_ROUND);
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
}

} // namespace

void Graphics::clear()
{
    // The revisions of the bitmaps are about to drop out of the sum, which must never go back.
    _revision = revision() + 1;
    _steps.clear();
    _marks.clear();
    // These are indexes into the marks just dropped.
    _openFill = _openLine = std::nullopt;
    _pen = _outlineStart = {};
    // An inside-out box stands for no content; bounds() tests for it.
    _least = {infinity, infinity};
    _greatest = -_least;
}

void Graphics::lineStyle(double thickness, std::uint32_t color, double alpha)
{
    // A thickness that is NaN or infinite ends the line, and a negative one gives a hairline. A
    // new mark is opened each time, so earlier strokes keep their style.
    if (std::isfinite(thickness))
        _openLine = openMark({.color = color, .alpha = alpha, .thickness = std::max(thickness, 0.0)});
    else
        endLine();
}

void Graphics::beginFill(std::uint32_t color, double alpha)
{
    openFill({.color = color, .alpha = alpha});
}

void Graphics::beginBitmapFill(Ref<BitmapData> bitmap, const Matrix& matrix, bool smoothing)
{
    if (bitmap)
        openFill({.bitmap = std::move(bitmap), .bitmapMatrix = matrix, .smoothing = smoothing});
    else
        endFill();
}

void Graphics::endFill()
{
    // The closing line is drawn while the fill is still open, so that it belongs to the fill, and
    // to the line style if one is set.
    if (_openFill && _pen != _outlineStart)
        lineTo(_outlineStart);
    _openFill.reset();
}

void Graphics::moveTo(Point point)
{
    if (!point.isFinite())
        return;
    addStep({Step::Kind::Move, point});
    _outlineStart = point;
}

void Graphics::lineTo(Point point)
{
    if (point.isFinite())
        addStep({Step::Kind::Line, point});
}

void Graphics::curveTo(Point control, Point end)
{
    if (!control.isFinite() || !end.isFinite())
        return;
    // Only the ends are included by addStep, so the curve's extremes between them are included
    // here, before addStep moves the pen.
    for (const double t : {turningPoint(_pen.x, control.x, end.x), turningPoint(_pen.y, control.y, end.y)})
        include(_pen * ((1 - t) * (1 - t)) + control * (2 * t * (1 - t)) + end * (t * t));
    // The same curve as a cubic, each control two thirds of the way from an end to the quadratic
    // control.
    addStep({Step::Kind::Cubic, end, {(_pen + control * 2) / 3, (end + control * 2) / 3}});
}

void Graphics::drawRect(const Rectangle& area)
{
    // An infinite or NaN corner or size makes this sum so too, and the whole rectangle is dropped
    // rather than some of its sides.
    if (!(area.topLeft() + area.size()).isFinite())
        return;
    moveTo(area.topLeft());
    lineTo({area.right(), area.top()});
    lineTo({area.right(), area.bottom()});
    lineTo({area.left(), area.bottom()});
    lineTo(area.topLeft());
}

void Graphics::drawCircle(Point center, double radius)
{
    if (!center.isFinite() || !std::isfinite(radius))
        return;
    Point from{radius, 0};
    moveTo(center + from);
    for (int quarter = 0; quarter < 4; ++quarter) {
        // A quarter turn: for a radius of 10, (10, 0) goes to (0, 10), then (-10, 0). The quarters
        // end at the circle's extremes, so addStep alone gets the bounds right.
        const Point to{-from.y, from.x};
        addStep({Step::Kind::Cubic,
                 center + to,
                 {center + from + to * quarterCircleHandle, center + to + from * quarterCircleHandle}});
        from = to;
    }
}

Rectangle Graphics::bounds() const
{
    if (_least.x > _greatest.x)
        return {};
    const Rectangle box = Rectangle::fromEdges(_least.x, _least.y, _greatest.x, _greatest.y);
    // A level or upright hairline has no area, but it shows.
    const bool hasLine = box.isEmpty() && std::ranges::any_of(_marks, [](const Mark& mark) {
                             // Tests that a thickness is present, not that it is above 0, so a
                             // hairline counts.
                             return mark.thickness && mark.alpha > 0;
                         });
    return hasLine ? box.inflated(box.width > 0 ? 0 : 0.5, box.height > 0 ? 0 : 0.5) : box;
}

bool Graphics::covers(Point point) const
{
    return bounds().contains(point) && std::ranges::any_of(_marks, [&](const Mark& mark) {
               CairoContext context;
               // Traced without a matrix, so the point is in the drawing's own coordinates and a
               // hairline is one unit wide here.
               trace(context, mark, {});
               if (!mark.thickness)
                   return cairo_in_fill(context, point.x, point.y);
               setPen(context, *mark.thickness, {});
               return cairo_in_stroke(context, point.x, point.y);
           });
}

void Graphics::paint(const Canvas& canvas) const
{
    for (const Mark& mark : _marks)
        if (mark.alpha > 0 && mark.endStep > mark.firstStep)
            paintMark(canvas, mark);
}

std::uint64_t Graphics::revision() const
{
    std::uint64_t sum = _revision;
    for (const Mark& mark : _marks)
        if (mark.bitmap)
            sum += mark.bitmap->revision();
    return sum;
}

std::size_t Graphics::openMark(Mark mark)
{
    // The mark may open in the middle of a path, with no Move step of its own, so it remembers
    // where the pen stood. Its run is empty until addStep extends it, and paint passes over empty
    // runs.
    mark.start = _pen;
    mark.firstStep = mark.endStep = _steps.size();
    _marks.push_back(std::move(mark));
    return _marks.size() - 1;
}

void Graphics::openFill(Mark fill)
{
    // After lineStyle, beginFill and drawRect the marks are an empty line, the fill and a copy of
    // the line, painted in that order.
    endFill();
    _outlineStart = _pen;
    _openFill = openMark(std::move(fill));
    // Marks are painted in order, and an outline belongs above its fill.
    if (_openLine)
        _openLine = openMark(_marks[*_openLine]);
}

void Graphics::addStep(const Step& step)
{
    if (step.kind != Step::Kind::Move) {
        // The pen's position may come from a moveTo, which does not widen the bounds itself.
        include(_pen);
        include(step.end);
    }
    _steps.push_back(step);
    _pen = step.end;
    for (const auto& open : {_openFill, _openLine})
        if (open)
            _marks[*open].endStep = _steps.size();
    ++_revision;
}

void Graphics::include(Point point)
{
    if (!_openFill && !_openLine)
        return;
    const double reach = _openLine ? *_marks[*_openLine].thickness / 2 : 0;
    _least = {std::min(_least.x, point.x - reach), std::min(_least.y, point.y - reach)};
    _greatest = {std::max(_greatest.x, point.x + reach), std::max(_greatest.y, point.y + reach)};
}

void Graphics::trace(CairoContext& context, const Mark& mark, const Matrix& matrix) const
{
    const auto place = [&](Point point) { return withinReach(matrix.transformPoint(point)); };
    const Point start = place(mark.start);
    cairo_move_to(context, start.x, start.y);
    for (const Step& step : std::span(_steps).subspan(mark.firstStep, mark.endStep - mark.firstStep)) {
        const Point end = place(step.end);
        if (step.kind == Step::Kind::Move) {
            cairo_move_to(context, end.x, end.y);
        } else if (step.kind == Step::Kind::Line) {
            cairo_line_to(context, end.x, end.y);
        } else {
            const Point first = place(step.controls[0]);
            const Point second = place(step.controls[1]);
            cairo_curve_to(context, first.x, first.y, second.x, second.y, end.x, end.y);
        }
    }
}

void Graphics::paintMark(const Canvas& canvas, const Mark& mark) const
{
    CairoContext context(canvas);
    trace(context, mark, canvas.matrix);
    if (mark.bitmap) {
        if (mark.bitmap->pixels().empty())
            return;
        // The path becomes the clip, and the repeated bitmap is painted through it.
        cairo_clip(context);
        context.setBitmap(*mark.bitmap, mark.bitmapMatrix.then(canvas.matrix), mark.smoothing,
                          CAIRO_EXTEND_REPEAT);
        cairo_paint_with_alpha(context, canvas.alpha);
        return;
    }
    context.setColor(mark.color, std::min(mark.alpha, 1.0) * canvas.alpha);
    if (mark.thickness) {
        setPen(context, *mark.thickness, canvas.matrix);
        cairo_stroke(context);
    } else {
        cairo_fill(context);
    }
}

} // namespace dve

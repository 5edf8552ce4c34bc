/*
 * Collects textured quads as vertices in clip space and groups neighbours that can be drawn
 * together into runs. Each accepted quad adds exactly four vertices, so a run needs only its first
 * quad and a count to find its share of them. Quads keep the order in which they were added.
 */
#include "platform/gpu/QuadBatch.h"

namespace dve {

namespace {

Corners cornersOf(const Rectangle& place, const Matrix& transform)
{
    const Point origin = transform.transformPoint(place.topLeft());
    const Point across = Point{transform.a, transform.b} * place.width;
    const Point down = Point{transform.c, transform.d} * place.height;
    // This order, top left, top right, bottom left, bottom right, must match that of the quad's
    // coordinates.
    return {origin, origin + across, origin + down, origin + across + down};
}

bool isOnScreen(const Corners& corners)
{
    const auto& [p, q, r, s] = corners;
    const auto [left, right] = std::minmax({p.x, q.x, r.x, s.x});
    // Clip space runs from -1 to 1. The test uses the bounding box, so a rotated quad near a
    // corner may pass without being visible.
    const auto [top, bottom] = std::minmax({p.y, q.y, r.y, s.y});
    // The last corner is the sum of all terms, so it is finite only if all are.
    return s.isFinite() && left < 1 && right > -1 && top < 1 && bottom > -1;
}

std::array<std::uint8_t, 4> vertexColor(std::uint32_t tint, double alpha)
{
    const auto scaled = [alpha](std::uint32_t channel) {
        // Colours are premultiplied: tint 0xFF8000 at alpha 0.5 gives 128, 64, 0 and alpha 128.
        return static_cast<std::uint8_t>(toInt32((channel & 0xFF) * alpha + 0.5));
    };
    return {scaled(tint >> 16), scaled(tint >> 8), scaled(tint), scaled(0xFF)};
}

} // namespace

void QuadBatch::clear()
{
    _vertices.clear();
    _runs.clear();
}

void QuadBatch::add(const DrawState& state, TextureSource& texture, const Quad& quad)
{
    const Corners corners = cornersOf(quad.place, state.transform);
    if (!isOnScreen(corners))
        return;

    const auto color = vertexColor(quad.tint, state.alpha);
    // The run must be found before the vertices are pushed, as a new one takes its first quad from
    // their number.
    QuadRun& run = runFor(texture, state.blendMode, quad.smoothing);
    ++run.quadCount;
    // Fading lowers the colour channels as well, so a white quad at alpha 0.5 counts as both
    // tinted and translucent.
    run.tinted |= (color[0] & color[1] & color[2]) != 0xFF;
    run.translucent |= color[3] != 0xFF;

    for (std::size_t corner = 0; corner < corners.size(); ++corner) {
        const Point sample = quad.toSource.transformPoint((*quad.coordinates)[corner]);
        _vertices.push_back({static_cast<float>(corners[corner].x), static_cast<float>(corners[corner].y),
                             static_cast<float>(sample.x), static_cast<float>(sample.y), color});
    }
}

std::span<const QuadVertex> QuadBatch::vertices(const QuadRun& run) const
{
    // The span points into the batch's own storage, so adding quads or clearing can invalidate it.
    return std::span(_vertices).subspan(4 * run.firstQuad, 4 * run.quadCount);
}

QuadRun& QuadBatch::runFor(TextureSource& texture, GpuBlendMode blendMode, bool smoothing)
{
    if (!_runs.empty()) {
        // Only the last run can grow. Joining an earlier one would change the drawing order and
        // break up its unbroken stretch of vertices.
        QuadRun& last = _runs.back();
        if (last.texture == &texture && last.blendMode == blendMode && last.smoothing == smoothing &&
            last.quadCount < maxQuadsInRun)
            return last;
    }
    return _runs.emplace_back(
        QuadRun{&texture, blendMode, smoothing, static_cast<int>(_vertices.size() / 4)});
}

} // namespace dve

/*
 * Draws a texture as a grid of three by three quads, so that the borders keep their thickness
 * while the middle stretches. Both axes are cut separately, and each cell pairs a part of the
 * texture with its place in the image.
 */
#include "platform/gpu/tree/GpuNineSlice.h"

namespace dve {

namespace {

/// The four cuts along one axis, in the texture and in the image.
struct Cuts {
    std::array<double, 4> source;
    std::array<double, 4> target;
};

// A texture length of 100 with its middle from 20 to 70, drawn 200 long, gives targets 0, 20, 170,
// 200. At a length of 25 the borders shrink by half and the middle vanishes: 0, 10, 10, 25.
Cuts cut(double textureLength, double middleStart, double middleEnd, double length)
{
    const double start = std::max(0.0, std::min(middleStart, textureLength));
    // Clamping keeps the cuts in ascending order even if the middle reaches beyond the texture.
    const double end = std::max(start, std::min(middleEnd, textureLength));
    const double trailing = textureLength - end;
    // A negative length makes the scale negative, which mirrors the image. Without borders the
    // division is by zero, and `std::min` then yields 1, even for NaN, because 1.0 is its first
    // argument.
    const double borderScale = std::copysign(std::min(1.0, std::abs(length) / (start + trailing)), length);
    return {{0, start, end, textureLength},
            {0, start * borderScale, length - trailing * borderScale, length}};
}

Rectangle cell(const std::array<double, 4>& columns, const std::array<double, 4>& rows, int index)
{
    // Index 5 is column 2 of row 1.
    return Rectangle::fromEdges(columns[index % 3], rows[index / 3], columns[index % 3 + 1],
                                rows[index / 3 + 1]);
}

} // namespace

void GpuNineSlice::describe(ClassBuilder<GpuNineSlice>& type)
{
    type.named("GpuNineSlice")
        .extends<GpuObject>()
        .field("texture", &GpuNineSlice::texture)
        .field("smoothing", &GpuNineSlice::smoothing);
}

Rectangle GpuNineSlice::localBounds() const
{
    // A negative size extends to the left of the origin or above it.
    return {std::min(size.x, 0.0), std::min(size.y, 0.0), std::abs(size.x), std::abs(size.y)};
}

void GpuNineSlice::drawContent(QuadBatch& batch, const DrawState& state) const
{
    if (!texture)
        return;
    const Cuts columns = cut(texture->width(), middle.left(), middle.right(), size.x);
    const Cuts rows = cut(texture->height(), middle.top(), middle.bottom(), size.y);
    for (int index = 0; index < 9; ++index)
        batch.add(state, texture->source(),
                  {.place = cell(columns.target, rows.target, index),
                   .toSource = texture->toSource(cell(columns.source, rows.source, index)),
                   .smoothing = smoothing});
}

} // namespace dve

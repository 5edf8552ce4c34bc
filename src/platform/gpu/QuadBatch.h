#pragma once

#include "platform/gpu/GpuBlendMode.h"
#include "platform/gpu/texture/TextureSource.h"

#include <array>

namespace dve {

/// What an object inherits from its ancestors while the tree is drawn.
struct DrawState {
    /// To clip space, where the picture runs from -1 to 1 on both axes.
    Matrix transform;
    double alpha = 1;
    GpuBlendMode blendMode = GpuBlendMode::Normal;
};

/// Top left, top right, bottom left, bottom right.
using Corners = std::array<Point, 4>;
inline constexpr Corners unitCorners{Point{0, 0}, Point{1, 0}, Point{0, 1}, Point{1, 1}};

struct Quad {
    Rectangle place;
    /// From `coordinates` to coordinates of 0 to 1 across the texture's source.
    Matrix toSource;
    const Corners* coordinates = &unitCorners;
    /// 0xRRGGBB, multiplied into the texture.
    std::uint32_t tint = 0xFFFFFF;
    bool smoothing = true;
};

struct QuadVertex {
    float x, y, u, v;
    /// Premultiplied red, green, blue and alpha.
    std::array<std::uint8_t, 4> color;
};

/// Neighbouring quads that one draw call can draw.
struct QuadRun {
    TextureSource* texture;
    GpuBlendMode blendMode;
    bool smoothing;
    int firstQuad;
    int quadCount = 0;
    /// Whether any vertex has a colour other than opaque white, and an alpha below 1.
    bool tinted = false;
    bool translucent = false;
};

/// Collects the quads of a frame into as few runs as their order allows. It keeps its memory between frames,
/// and knows nothing of GL.
class QuadBatch {
public:
    /// As many as 16-bit indices reach.
    static constexpr int maxQuadsInRun = 65536 / 4;

    void clear();
    /// Leaves out a quad that is off the screen. The texture must outlive the drawing of the batch.
    void add(const DrawState& state, TextureSource& texture, const Quad& quad);

    std::span<const QuadRun> runs() const { return _runs; }
    std::span<const QuadVertex> vertices(const QuadRun& run) const;

private:
    QuadRun& runFor(TextureSource& texture, GpuBlendMode blendMode, bool smoothing);

    std::vector<QuadVertex> _vertices;
    std::vector<QuadRun> _runs;
};

} // namespace dve

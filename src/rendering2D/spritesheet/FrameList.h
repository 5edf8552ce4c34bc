#pragma once

#include "foundation/Ref.h"
#include "foundation/geometry/Geometry.h"

#include <optional>

namespace dve {

/// Bitmaps, or for a GPU sheet textures: all frames of the first direction, then those of the next.
using FrameList = std::vector<Ref<Object>>;

/// (0, 0) for what is neither a bitmap nor a texture.
Point sizeOfFrame(const Ref<Object>& frame);
void disposeFrames(const FrameList& frames);
/// A sheet's bounds with one more frame: they grow on both sides by as much as that is larger.
Rectangle boundsWithFrame(const std::optional<Rectangle>& bounds, Point frameSize);

} // namespace dve

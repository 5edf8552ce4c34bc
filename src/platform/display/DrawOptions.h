#pragma once

#include "foundation/geometry/Geometry.h"
#include "foundation/values/Name.h"
#include "platform/display/ColorTransform.h"

#include <optional>

namespace dve {

/// The other blend modes are "add", "alpha", "darken", "difference", "erase", "hardlight", "invert", "layer",
/// "lighten", "multiply", "overlay", "screen" and "subtract". Any further name draws as "layer" does.
inline const Name normalBlendMode{"normal"};

/// How something is drawn into a bitmap. A display object's own matrix, colour transform, blend mode and
/// visibility do not count: these take their place.
struct DrawOptions {
    Matrix matrix;
    ColorTransform colorTransform;
    Name blendMode = normalBlendMode;
    /// In the target's pixels.
    std::optional<Rectangle> clip;
    /// For a source that is a `BitmapData`; a `Bitmap` has its own setting.
    bool smoothing = false;
};

} // namespace dve

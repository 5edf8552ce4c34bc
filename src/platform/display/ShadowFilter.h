#pragma once

#include "foundation/geometry/Geometry.h"

#include <cstdint>

namespace dve {

class BitmapData;

/// A blurred silhouette behind a display object: a drop shadow, or with no offset a glow. Its lengths are in
/// the space of the object's parent.
struct ShadowFilter {
    std::uint32_t color = 0x000000;
    double alpha = 1;
    /// How far the silhouette spreads on every side.
    double blur = 0;
    Point offset;

    /// What an object that covers `source` covers together with its shadow.
    Rectangle outputRect(const Rectangle& source) const;
    /// The same filter in the space that the matrix leads to, its lengths in whole pixels.
    ShadowFilter transformed(const Matrix& matrix) const;
    /// Puts the shadow behind the pixels.
    void apply(BitmapData& bitmap) const;

    bool operator==(const ShadowFilter&) const = default;
};

} // namespace dve

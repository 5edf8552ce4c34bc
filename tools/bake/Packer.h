#pragma once

#include "Image.h"

#include <vector>

namespace bake {

struct PackedSheet {
    Image image;
    std::vector<Position> positions; ///< In the order of the pictures given.
};

/// Lays pictures out on one sheet, apart from each other, with sides that are powers of two.
PackedSheet pack(const std::vector<Image>& pictures, int sheetWidth);

} // namespace bake

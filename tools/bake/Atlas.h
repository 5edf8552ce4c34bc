#pragma once

#include "DrawingLibrary.h"

#include <nlohmann/json_fwd.hpp>

namespace bake {

/// Writes a sprite atlas as "<stem>.png" with its frame list "<stem>.json".
void bakeAtlas(const nlohmann::json& recipe, DrawingLibrary& drawings, const Path& stem);

} // namespace bake

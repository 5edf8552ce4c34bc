#pragma once

#include "Files.h"

#include <nlohmann/json_fwd.hpp>

namespace bake {

/// Writes a bitmap font as "<stem>.fnt" with its one page "<stem>.png". The face is named after the file.
void bakeBitmapFont(const nlohmann::json& recipe, const Path& stem);

} // namespace bake

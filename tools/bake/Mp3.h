#pragma once

#include "Audio.h"

#include <string>

namespace bake {

/// The bytes of an MP3 file that a gapless decoder expands to exactly as many samples as were given.
std::string encodeMp3(const Stereo& sound);

} // namespace bake

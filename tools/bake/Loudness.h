#pragma once

#include "Audio.h"

namespace bake {

/// Scales a sound to a loudness in LUFS. Throws if that would leave too little room below clipping.
void setLoudness(Stereo& sound, double lufs);

} // namespace bake

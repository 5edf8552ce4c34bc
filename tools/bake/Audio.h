/*
 * Fixes one sample rate and turns seconds into the nearest sample count: 0.5 gives 22050.
 */
#pragma once

#include <array>
#include <cmath>
#include <vector>

namespace bake {

constexpr int sampleRate = 44100;

using Samples = std::vector<float>;
using Stereo = std::array<Samples, 2>;

inline size_t samplesIn(double seconds)
{
    return static_cast<size_t>(std::lround(seconds * sampleRate));
}

} // namespace bake

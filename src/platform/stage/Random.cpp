/*
 * Steps a 64-bit counter and mixes its bits into a fraction for each draw.
 */
#include "platform/stage/Random.h"

#include <random>

namespace dve {

Random::Random() : _state(std::random_device()())
{
}

double Random::next()
{
    // SplitMix64: a counter, scrambled.
    std::uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    // The top 53 bits fit a double exactly, and dividing them by 2^53 keeps the result below 1.
    return static_cast<double>((bits ^ bits >> 31) >> 11) * 0x1p-53;
}

} // namespace dve

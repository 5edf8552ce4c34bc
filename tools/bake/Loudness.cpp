#include "Loudness.h"

#include <fmt/format.h>

#include <algorithm>
#include <numeric>
#include <stdexcept>

namespace bake {
namespace {

// MP3 coding overshoots a little, and effects play on top of the music.
constexpr float highestPeak = 0.7F;

// Far shorter than the standard's 400 ms, because some effects are over by then.
constexpr double blockSeconds = 0.05;

struct Biquad {
    double b0, b1, b2, a1, a2;
    double first = 0;
    double second = 0;

    double filter(double input)
    {
        const double output = b0 * input + first;
        first = b1 * input - a1 * output + second;
        second = b2 * input - a2 * output;
        return output;
    }
};

/// Power in each block after the K-weighting of ITU-R BS.1770, whose filters are given here for 44.1 kHz.
std::vector<double> blockPowers(const Stereo& sound)
{
    const size_t block = samplesIn(blockSeconds);
    std::vector<double> powers(sound[0].size() / block + 1);
    for (const Samples& channel : sound) {
        Biquad shelf{1.530841, -2.650980, 1.169079, -1.663655, 0.712595};
        Biquad lowCut{1, -2, 1, -1.989170, 0.989199};
        for (size_t i = 0; i < channel.size(); ++i) {
            powers[i / block] += std::pow(lowCut.filter(shelf.filter(channel[i])), 2) / block;
        }
    }
    return powers;
}

double mean(const std::vector<double>& values)
{
    return std::accumulate(values.begin(), values.end(), 0.0) / values.size();
}

double loudnessOf(const Stereo& sound)
{
    // Quiet tails do not count, or a long echo would make its sound louder.
    std::vector<double> powers = blockPowers(sound);
    std::erase_if(powers, [gate = mean(powers) / 10](double power) { return power < gate; });
    return -0.691 + 10 * std::log10(mean(powers));
}

} // namespace

void setLoudness(Stereo& sound, double lufs)
{
    const auto gain = static_cast<float>(std::pow(10, (lufs - loudnessOf(sound)) / 20));
    float peak = 0;
    for (Samples& channel : sound) {
        for (float& sample : channel) {
            sample *= gain;
            peak = std::max(peak, std::abs(sample));
        }
    }
    if (peak > highestPeak) {
        throw std::runtime_error(fmt::format("peaks at {:.2f}; lower its loudness or its drums", peak));
    }
}

} // namespace bake

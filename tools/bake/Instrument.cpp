/*
 * Turns one note into samples by adding sine partials and filtered noise under an envelope. For
 * each sample, play asks frequencyAt for the pitch of the moment, passes it to toneAt, scales the
 * sum by envelopeAt and then moves the phase on. The noise is seeded from the note's start, so the
 * same note on the same instrument sounds the same at every baking.
 */
#include "Instrument.h"

#include <algorithm>
#include <numbers>
#include <random>

namespace bake {
namespace {

constexpr double fullTurn = 2 * std::numbers::pi;
constexpr double vibratoRate = 6;
constexpr double vibratoOnset = 0.25;
constexpr double dropTime = 0.025;
constexpr double highestFrequency = 14000;

/// White noise between a given frequency and the harsh top of the spectrum.
class Noise {
public:
    Noise(double lowest, size_t seed) : _generator(seed), _lowRate(rateFor(lowest)) {}

    double next()
    {
        const double white = 2.0 * _generator() / std::mt19937::max() - 1;
        // The first low-pass softens the top above 7000 Hz. The second follows what lies below the
        // lowest frequency, and subtracting it leaves the band between. A lowest frequency of 0
        // gives a rate of 0, which cuts nothing.
        _smoothed += _highRate * (white - _smoothed);
        _low += _lowRate * (_smoothed - _low);
        return _smoothed - _low;
    }

private:
    static double rateFor(double frequency) { return 1 - std::exp(-fullTurn * frequency / sampleRate); }

    std::mt19937 _generator;
    double _lowRate;
    double _highRate = rateFor(7000);
    double _smoothed = 0;
    double _low = 0;
};

double frequencyAt(const Instrument& instrument, const Note& note, double time)
{
    // A quarter of a sine moves fast at first and settles gently: halfway through the note, the
    // slide has covered 0.71 of its way. During the release it stays at the end pitch.
    const double slide = std::sin(std::min(time / note.length, 1.0) * fullTurn / 4);
    // The vibrato fades in over its onset, so a note begins steady.
    const double waver = std::min(time / vibratoOnset, 1.0) * std::sin(fullTurn * vibratoRate * time);
    const double pitch = std::lerp(note.pitch, note.endPitch, slide) + instrument.vibrato * waver +
                         instrument.drop * std::exp(-time / dropTime);
    // Pitch 69 is 440 Hz, and 12 more doubles it: 81 gives 880 Hz.
    return 440 * std::exp2((pitch - 69) / 12);
}

double envelopeAt(const Instrument& instrument, const Note& note, double time)
{
    const double rise = std::min(time / instrument.attack, 1.0);
    // Stays at 1 until the note's length is over. Squaring makes the release drop quickly at
    // first: halfway through, a quarter of the level is left.
    const double fall = 1 - std::clamp((time - note.length) / instrument.release, 0.0, 1.0);
    return rise * fall * fall * std::exp(-instrument.decay * time);
}

double toneAt(const Instrument& instrument, double frequency, double phase, double time)
{
    double sum = 0;
    for (const auto [ratio, level] : instrument.partials) {
        // Partials too high are left out: at 5000 Hz, a ratio of 3 would be 15000 Hz and is
        // skipped.
        if (frequency * ratio < highestFrequency) {
            const double damped = std::exp(-instrument.damping * std::max(ratio - 1, 0.0) * time);
            sum += level * damped * std::sin(phase * ratio);
        }
    }
    return sum;
}

} // namespace

Samples Instrument::play(const Note& note) const
{
    Samples samples(samplesIn(note.length + release));
    Noise breath(hiss, samplesIn(note.start));
    double phase = 0;
    for (size_t i = 0; i < samples.size(); ++i) {
        const double time = static_cast<double>(i) / sampleRate;
        const double frequency = frequencyAt(*this, note, time);
        const double sound = toneAt(*this, frequency, phase, time) + noise * breath.next();
        samples[i] = static_cast<float>(sound * envelopeAt(*this, note, time));
        // Adding up the phase keeps the wave continuous while the frequency changes; frequency
        // times time would jump.
        phase += fullTurn * frequency / sampleRate;
    }
    return samples;
}

} // namespace bake

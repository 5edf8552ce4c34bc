/*
 * Renders a score to stereo by adding its notes and their echoes into one growing buffer. For a
 * score that loops, the overhang is then folded back to the start. Loudness is set last, so that
 * it is measured on the sound as it will be heard.
 */
#include "Mixer.h"

#include "Loudness.h"

#include <algorithm>
#include <numbers>

namespace bake {
namespace {

constexpr int echoRepeats = 3;
constexpr int echoSteps = 3;
constexpr double echoPan = 0.7;

void addAt(Stereo& sound, const Samples& samples, double seconds, double gain, double pan)
{
    const size_t start = samplesIn(seconds);
    // Pan runs from -1, left, to 1, right. The squares of the two gains add up to the same power
    // everywhere: the middle gives both sides 0.71, not 0.5.
    const double angle = (pan + 1) * std::numbers::pi / 4;
    const std::array gains{gain * std::cos(angle), gain * std::sin(angle)};
    for (size_t side = 0; side < sound.size(); ++side) {
        Samples& channel = sound[side];
        // An earlier note may reach further than this one, so the channel may grow here but not
        // shrink.
        channel.resize(std::max(channel.size(), start + samples.size()));
        for (size_t i = 0; i < samples.size(); ++i) {
            channel[start + i] += static_cast<float>(gains[side] * samples[i]);
        }
    }
}

void addNote(Stereo& sound, const Track& track, const Note& note, double step)
{
    const Samples samples = track.instrument.play(note);
    addAt(sound, samples, note.start, track.gain, track.pan);
    for (int repeat = 1; track.echo > 0 && repeat <= echoRepeats; ++repeat) {
        // With an echo of 0.5 the repeats have 0.5, 0.25 and 0.125 of the track's gain, on the
        // left, right and left.
        const double gain = track.gain * std::pow(track.echo, repeat);
        addAt(sound, samples, note.start + repeat * echoSteps * step, gain, repeat % 2 ? -echoPan : echoPan);
    }
}

/// What rings on past the end sounds over the beginning, as it would if the players went round again.
void closeLoop(Stereo& sound, size_t length)
{
    for (Samples& channel : sound) {
        for (size_t i = length; i < channel.size(); ++i) {
            // The remainder also wraps a tail that is longer than the loop itself.
            channel[i % length] += channel[i];
        }
        // This lengthens as well as cuts, so silence at the end of the score still counts towards
        // the loop.
        channel.resize(length);
    }
}

} // namespace

Stereo mix(const Score& score)
{
    Stereo sound;
    for (const Track& track : score.tracks) {
        for (const Note& note : track.notes) {
            addNote(sound, track, note, score.step);
        }
    }
    if (score.loops) {
        closeLoop(sound, samplesIn(score.length));
    }
    setLoudness(sound, score.loudness);
    return sound;
}

} // namespace bake

#pragma once

#include "Audio.h"

namespace bake {

/// Pitches are MIDI note numbers; a note slides when its two pitches differ. Times are seconds.
struct Note {
    double start = 0;
    double length = 0;
    double pitch = 0;
    double endPitch = 0;
};

struct Partial {
    double ratio;
    double level;
};

/// An additive synthesiser with a noise source, which is enough for bells, reeds, whistles and drums.
struct Instrument {
    std::vector<Partial> partials;
    double attack = 0.003; ///< Seconds to full level.
    double release = 0.05; ///< Seconds to silence once the note has ended.
    double decay = 0;      ///< How fast the whole note dies away, per second.
    double damping = 0;    ///< How much faster each higher harmonic does.
    double drop = 0;       ///< Semitones above its pitch at which a note starts, like a struck drum skin.
    double vibrato = 0;    ///< Depth in semitones.
    double noise = 0;      ///< Level of the noise.
    double hiss = 0;       ///< Frequency in Hz below which the noise is cut.

    Samples play(const Note& note) const;
};

} // namespace bake

#pragma once

#include "Files.h"
#include "Instrument.h"

namespace bake {

struct Track {
    Instrument instrument;
    double gain = 1;
    double pan = 0;  ///< From -1 (left) to 1 (right).
    double echo = 0; ///< Level of the first repeat.
    std::vector<Note> notes;
};

/// A piece of music or a sound effect, as its text describes it.
struct Score {
    double step = 0.1;     ///< Seconds that one token of a phrase lasts.
    double length = 0;     ///< Seconds, to the end of the longest track's last step.
    double loudness = -18; ///< LUFS.
    bool loops = false;
    std::vector<Track> tracks;
};

Score readScore(const Path& file);

} // namespace bake

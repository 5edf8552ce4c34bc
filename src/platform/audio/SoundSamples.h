#pragma once

#include "foundation/Bytes.h"

#include <cstdint>
#include <vector>

namespace dve {

/// Decoded sound. A frame is one sample for each of the one or two channels.
struct SoundSamples {
    std::size_t frameCount() const { return samples.size() / channels; }
    double milliseconds() const { return 1000.0 * static_cast<double>(frameCount()) / rate; }

    /// Frames to the second.
    int rate = 44100;
    int channels = 1;
    std::vector<std::int16_t> samples;
};

/// Whether the bytes announce themselves as a WAV file.
bool looksLikeWav(ByteSpan bytes);

// Data that is corrupt, cut short, empty or absurdly long is a `FormatError`.

/// The encoder's padding is cut off, so that the sound can loop without a gap.
SoundSamples decodeMp3(ByteSpan bytes);
SoundSamples decodeWav(ByteSpan bytes);

} // namespace dve

#pragma once

#include "platform/audio/Sound.h"

namespace dve::test {

/// An MP3 file of exactly 100 ms: mono, 440 Hz, at half of full scale.
Bytes toneMp3();

/// A 16-bit WAV file of the samples.
Bytes wavFile(const SoundSamples& sound);

/// A sound whose every sample is `level`, so that what reaches the output shows the gain.
SoundSamples steadySamples(int milliseconds, double level = 0.5);
Ref<Sound> steadySound(int milliseconds, double level = 0.5);

} // namespace dve::test

#pragma once

#include "platform/audio/Sound.h"

namespace dve {

/// The sound of a WAV file, which plays itself: no mixer's volume, mute or limit applies to it.
class WavSound final : public Object {
    DVE_CLASS(WavSound)

public:
    /// A `FormatError` for bytes that are no WAV file.
    explicit WavSound(ByteSpan bytes) : _sound(makeRef<Sound>(decodeWav(bytes))) {}

    double length() const { return _sound->length(); }
    /// An `Error` when every channel is taken.
    Ref<SoundChannel> play() { return _sound->play(); }

private:
    Ref<Sound> _sound;
};

} // namespace dve

#pragma once

#include "engine/resource/SoundResource.h"
#include "platform/audio/WavSound.h"

namespace dve {

/// A WAV file, which is played through `soundWAVObject` and not by the sound manager.
class WAVResource final : public SoundResource {
    DVE_CLASS(WAVResource)

public:
    /// Null until loaded, and after `dispose`.
    const Ref<WavSound>& soundWAVObject() const { return _sound; }
    Ref<Sound> soundObject() const override { return nullptr; }

    /// Takes a `WavSound`, or a `ByteArray`; one that is no WAV file is a `FormatError`.
    void initialize(const Value& content) override;
    void dispose() override;

private:
    bool onContentReady(const Value&) override { return static_cast<bool>(_sound); }

    Ref<WavSound> _sound;
};

} // namespace dve

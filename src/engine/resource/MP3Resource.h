#pragma once

#include "engine/resource/SoundResource.h"

namespace dve {

/// An MP3 file, decoded for the sound manager.
class MP3Resource final : public SoundResource {
    DVE_CLASS(MP3Resource)

public:
    /// Null until loaded.
    Ref<Sound> soundObject() const override { return _sound; }

private:
    bool onContentReady(const Value& content) override;

    Ref<Sound> _sound;
};

} // namespace dve

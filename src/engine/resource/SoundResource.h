#pragma once

#include "engine/resource/Resource.h"
#include "platform/audio/Sound.h"

namespace dve {

/// The base of the sound kinds. A request for it becomes one for an MP3 or WAV by the file's extension.
class SoundResource : public Resource {
    DVE_CLASS(SoundResource)

public:
    /// An `Error` on this base itself.
    virtual Ref<Sound> soundObject() const;

    /// Takes a `Sound`, or a `ByteArray` of MP3 data; damaged data is a `FormatError`.
    void initialize(const Value& content) override;

protected:
    bool onContentReady(const Value& content) override { return content.as<Sound>() != nullptr; }
};

} // namespace dve

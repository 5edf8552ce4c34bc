#pragma once

#include "platform/audio/SilentAudioOutput.h"

namespace dve {

/// The system's sound device. Where there is none, it says so once and keeps time in silence.
class DeviceAudioOutput final : public SilentAudioOutput {
public:
    DeviceAudioOutput();
    ~DeviceAudioOutput() override;

private:
    void keepTime() override;

    bool _initialized;
    std::uint32_t _device = 0;
};

} // namespace dve

#pragma once

#include "platform/audio/AudioOutput.h"

namespace dve {

/// Keeps time by the `Clock` and makes no sound: for tests, the driver, and a machine without a device.
class SilentAudioOutput : public AudioOutput {
public:
    SilentAudioOutput();

    /// From now on, keeps what would have been heard.
    void startRecording() { _recording = true; }
    /// What has been recorded since the last call, as interleaved stereo.
    std::vector<float> takeRecording() { return std::exchange(_recorded, {}); }

protected:
    void keepTime() override;

private:
    std::int64_t _framesDone;
    bool _recording = false;
    std::vector<float> _recorded;
};

} // namespace dve

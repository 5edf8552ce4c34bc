#include "platform/audio/DeviceAudioOutput.h"

#include "platform/stage/Diagnostics.h"

#include <SDL.h>
#include <fmt/format.h>

namespace dve {

DeviceAudioOutput::DeviceAudioOutput() : _initialized(SDL_InitSubSystem(SDL_INIT_AUDIO) == 0)
{
    constexpr Uint16 bufferFrames = 1024;
    const auto fill = [](void* self, Uint8* buffer, int size) {
        static_cast<DeviceAudioOutput*>(self)->mix({reinterpret_cast<float*>(buffer), size / sizeof(float)});
    };
    const SDL_AudioSpec format{.freq = sampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = bufferFrames,
                               .callback = fill,
                               .userdata = this};
    if (_initialized)
        _device = SDL_OpenAudioDevice(nullptr, 0, &format, nullptr, 0);
    if (_device != 0)
        SDL_PauseAudioDevice(_device, 0);
    else
        Diagnostics::report(fmt::format("Playing without sound: {}", SDL_GetError()));
}

DeviceAudioOutput::~DeviceAudioOutput()
{
    // Closing waits for the device's thread, which must be gone before the channels are.
    if (_device != 0)
        SDL_CloseAudioDevice(_device);
    if (_initialized)
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void DeviceAudioOutput::keepTime()
{
    if (_device == 0)
        SilentAudioOutput::keepTime();
}

} // namespace dve

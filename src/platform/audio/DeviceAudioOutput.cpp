#include "platform/audio/DeviceAudioOutput.h"

#include "platform/stage/Diagnostics.h"

#include <SDL.h>
#include <fmt/format.h>
#include <mutex>

namespace dve {

namespace {

void dropError(const char*, int, const char*, int, const char*, ...)
{
}

/// The sound library that SDL loads on Linux writes each step of a failed search for a sound card to standard
/// error, where the one line that says the game plays without sound should stand alone. Given a handler that
/// drops them, it keeps its errors to itself; it stays loaded for that, and SDL finds it so.
void quietenSoundLibrary()
{
    using ErrorHandler = void (*)(const char*, int, const char*, int, const char*, ...);
    static std::once_flag once;
    std::call_once(once, [] {
        if (void* const library = SDL_LoadObject("libasound.so.2"))
            if (const auto setHandler = reinterpret_cast<int (*)(ErrorHandler)>(
                    SDL_LoadFunction(library, "snd_lib_error_set_handler")))
                setHandler(dropError);
        // Where the library is missing, SDL says why it cannot play through it, not this.
        SDL_ClearError();
    });
}

} // namespace

DeviceAudioOutput::DeviceAudioOutput()
    : _initialized((quietenSoundLibrary(), SDL_InitSubSystem(SDL_INIT_AUDIO) == 0))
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

/*
 * Decodes MP3 through mpg123 and WAV through SDL, both into interleaved 16-bit samples with one or
 * two channels. MP3 data is fed in whole, decoded frame by frame and then checked for missing
 * parts. WAV data is loaded by SDL, checked for rate and length, and converted in place. Malformed
 * input leaves through `refuse`, which throws.
 */
#include "platform/audio/SoundSamples.h"

#include "foundation/Error.h"
#include "foundation/Scope.h"

#include <SDL.h>
#include <fmt/format.h>
#include <memory>
#include <mpg123.h>

namespace dve {

namespace {

// Counts samples across channels: 134,217,728 of them, or 256 MiB at 16 bits.
constexpr std::size_t maxSamples = 1U << 27;
constexpr int minRate = 1000;
constexpr int maxRate = 384000;

[[noreturn]] void refuse(std::string_view format, std::string_view cause)
{
    throw FormatError(fmt::format("Malformed {} data: {}", format, cause));
}

/// Decodes one MP3 file that is in memory.
class Mp3Decoder {
public:
    // The bytes must outlive the decoder, because `endsInsideFrame` looks at them again after
    // decoding.
    explicit Mp3Decoder(ByteSpan bytes) : _bytes(bytes)
    {
        if (!_owner)
            throw Error("Cannot start the MP3 decoder.");
        mpg123_param(_handle, MPG123_ADD_FLAGS, MPG123_QUIET | MPG123_GAPLESS, 0);
        // Clears the accepted formats, so that the next call leaves 16-bit output as the only
        // encoding. `append` relies on that when it casts the decoder's bytes.
        mpg123_format_none(_handle);
        mpg123_format2(_handle, 0, MPG123_MONO | MPG123_STEREO, MPG123_ENC_SIGNED_16);
        mpg123_open_feed(_handle);
        mpg123_feed(_handle, bytes.data(), bytes.size());
    }

    SoundSamples decode()
    {
        while (decodeFrame())
            continue;
        if (_sound.samples.empty())
            refuse("MP3", "it holds no complete frame.");
        // There are two signs of a cut: fewer frames than the header announced, or the start of
        // another frame after the last whole one.
        if (static_cast<off_t>(_sound.frameCount()) < _announcedFrames || endsInsideFrame())
            refuse("MP3", "part of it is missing.");
        _sound.samples.shrink_to_fit();
        return std::move(_sound);
    }

private:
    /// False at the end of the data.
    bool decodeFrame()
    {
        unsigned char* output = nullptr;
        std::size_t size = 0;
        switch (mpg123_decode_frame(_handle, nullptr, &output, &size)) {
        case MPG123_OK:
            append({reinterpret_cast<const std::int16_t*>(output), size / sizeof(std::int16_t)});
            return true;
        // This result brings a format but no sound; the first samples come with a later call.
        case MPG123_NEW_FORMAT:
            readFormat();
            return true;
        // All the data was fed at the start, so a request for more means that it has run out.
        case MPG123_NEED_MORE:
        case MPG123_DONE:
            return false;
        default:
            refuse("MP3", mpg123_strerror(_handle));
        }
    }

    void readFormat()
    {
        // One rate and one channel count hold for the whole sound, so samples already stored could
        // not be read under a second format.
        if (!_sound.samples.empty())
            refuse("MP3", "its format changes midway.");
        long rate = 0;
        mpg123_getformat(_handle, &rate, &_sound.channels, nullptr);
        _sound.rate = static_cast<int>(rate);
        // Only a file with an encoder's header tells its length.
        _announcedFrames = mpg123_length(_handle);
    }

    void append(std::span<const std::int16_t> samples)
    {
        if (_sound.samples.size() > maxSamples)
            refuse("MP3", "it is too long.");
        _sound.samples.insert(_sound.samples.end(), samples.begin(), samples.end());
        mpg123_frameinfo frame{};
        mpg123_info(_handle, &frame);
        // The byte just past this frame: one of 417 bytes at offset 1000 gives 1417.
        _decodedUpTo = static_cast<std::size_t>(mpg123_framepos(_handle) + frame.framesize);
    }

    /// Whether a frame, rather than a tag or nothing, follows the last whole one.
    bool endsInsideFrame() const
    {
        // An MPEG audio frame header starts with this byte, whereas an ID3v1 tag starts with the
        // letters TAG.
        constexpr std::uint8_t frameSync = 0xFF;
        // When the decoded length matches the announced one exactly, whatever follows is ignored.
        const bool lengthIsKnown = _announcedFrames == static_cast<off_t>(_sound.frameCount());
        return !lengthIsKnown && _decodedUpTo < _bytes.size() && _bytes[_decodedUpTo] == frameSync;
    }

    // Must stay declared before `_handle`, which is initialized from it.
    std::unique_ptr<mpg123_handle, decltype(&mpg123_delete)> _owner{mpg123_new(nullptr, nullptr),
                                                                    mpg123_delete};
    mpg123_handle* _handle = _owner.get();
    ByteSpan _bytes;
    SoundSamples _sound;
    off_t _announcedFrames = 0;
    std::size_t _decodedUpTo = 0;
};

SoundSamples convertWav(const SDL_AudioSpec& format, ByteSpan data)
{
    if (format.freq < minRate || format.freq > maxRate)
        refuse("WAV", "its sample rate is absurd.");
    // Bytes over bits per sample, times 8, is the number of samples: 32000 bytes at 16 bits give
    // 16000. It is counted before any channels are mixed down.
    if (data.empty() || data.size() / SDL_AUDIO_BITSIZE(format.format) * 8 > maxSamples)
        refuse("WAV", "it is empty or too long.");

    // More than two channels are mixed down to two. The rate is the same on both sides of the
    // conversion, so nothing is resampled here.
    SoundSamples sound{.rate = format.freq, .channels = std::min<int>(format.channels, 2)};
    SDL_AudioCVT conversion;
    if (SDL_BuildAudioCVT(&conversion, format.format, format.channels, sound.rate, AUDIO_S16SYS,
                          sound.channels, sound.rate) < 0)
        refuse("WAV", SDL_GetError());

    // The conversion works in place, and says how much room it needs.
    sound.samples.resize(data.size() * conversion.len_mult / sizeof(std::int16_t) + 1);
    // The buffer points into the vector, which must not be resized again until the conversion is
    // done.
    conversion.buf = reinterpret_cast<Uint8*>(sound.samples.data());
    conversion.len = static_cast<int>(data.size());
    std::ranges::copy(data, conversion.buf);
    SDL_ConvertAudio(&conversion);
    // `len_cvt` is in bytes: 1000 bytes of 8-bit mono become 2000, hence 1000 samples.
    sound.samples.resize(conversion.len_cvt / sizeof(std::int16_t));
    sound.samples.shrink_to_fit();
    return sound;
}

} // namespace

bool looksLikeWav(ByteSpan bytes)
{
    return asText(bytes).starts_with("RIFF");
}

SoundSamples decodeMp3(ByteSpan bytes)
{
    return Mp3Decoder(bytes).decode();
}

SoundSamples decodeWav(ByteSpan bytes)
{
    if (!looksLikeWav(bytes))
        refuse("WAV", "it has no RIFF header.");
    // Otherwise a file that is cut short loads, and a chunk's claimed size is allocated unchecked.
    SDL_SetHintWithPriority(SDL_HINT_WAVE_TRUNCATION, "verystrict", SDL_HINT_OVERRIDE);

    SDL_AudioSpec format{};
    Uint8* data = nullptr;
    Uint32 size = 0;
    SDL_RWops* source = SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
    // `SDL_TRUE` makes SDL close the source, even when loading fails.
    if (!SDL_LoadWAV_RW(source, SDL_TRUE, &format, &data, &size))
        refuse("WAV", SDL_GetError());
    // Frees SDL's buffer after `convertWav` has copied from it, and also when that throws.
    const ScopeExit freeing([data] { SDL_FreeWAV(data); });
    return convertWav(format, {data, size});
}

} // namespace dve

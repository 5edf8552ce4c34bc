/*
 * Decodes MP3 and WAV bytes, compares the samples with known values, and expects a FormatError for
 * damaged input. The sound files come from shared helpers; `part` cuts a piece out of one and
 * `patched` overwrites bytes at a given offset, so the tests depend on the exact header layout of
 * those files. The last test damages bytes at random, where the others damage chosen places.
 */
#include "platform/audio/SoundSamples.h"

#include "support/SoundFiles.h"

#include <gmock/gmock.h>
#include <numbers>
#include <random>

namespace dve::test {

namespace {

constexpr std::size_t encoderHeaderSize = 182;

// Takes the bytes from `from` up to but not including `to`. Neither is checked, so both must lie
// within the file.
Bytes part(const Bytes& file, std::size_t from, std::size_t to)
{
    return {file.begin() + from, file.begin() + to};
}

// Works on its own copy, so one good file can serve many cases. The size stays the same, and the
// patch must fit behind the offset.
Bytes patched(Bytes file, std::size_t offset, const Bytes& patch)
{
    std::ranges::copy(patch, file.begin() + offset);
    return file;
}

} // namespace

TEST(SoundSamplesTest, AnMp3DecodesToItsExactLengthAndInPhase)
{
    const SoundSamples tone = decodeMp3(toneMp3());
    ASSERT_EQ(tone.frameCount(), 4410U);
    // The edges of the tone are left out. At its steepest the sine moves about 1027 a frame, so a
    // decoder that starts two frames off misses by some 2050 and fails, while small coding losses
    // stay within 1500.
    for (int frame = 500; frame < 4000; ++frame)
        ASSERT_NEAR(tone.samples[frame], 16384 * std::sin(2 * std::numbers::pi * 440 * frame / 44100), 1500);
}

TEST(SoundSamplesTest, AnMp3NeedsNoEncoderHeaderAndMayEndInATag)
{
    const Bytes tone = toneMp3();
    Bytes file = part(tone, encoderHeaderSize, tone.size());
    EXPECT_GE(decodeMp3(file).frameCount(), 4410U);
    // An ID3v1 tag is 128 bytes: "TAG" and 125 more. It must not cost the sound any frames.
    std::ranges::copy("TAG" + std::string(125, ' '), std::back_inserter(file));
    EXPECT_GE(decodeMp3(file).frameCount(), 4410U);
}

TEST(SoundSamplesTest, AWavKeepsItsSamplesAndEightBitsAreWidened)
{
    const SoundSamples stereo{.rate = 22050, .channels = 2, .samples = {1, -2, 32767, -32768}};
    EXPECT_THAT(decodeWav(wavFile(stereo)), testing::FieldsAre(22050, 2, stereo.samples));

    // The one 16-bit sample is stored as the bytes C0 40. Setting the block size to 1 and the
    // depth to 8 makes it two unsigned samples around 128: (192 - 128) * 256 = 16384 and (64 -
    // 128) * 256 = -16384.
    const Bytes eightBit = patched(wavFile({.samples = {0x40C0}}), 32, {1, 0, 8, 0});
    EXPECT_THAT(decodeWav(eightBit).samples, testing::ElementsAre(testing::Gt(16000), testing::Lt(-16000)));
}

TEST(SoundSamplesTest, DamagedFilesAreRefused)
{
    const Bytes mp3 = toneMp3();
    const Bytes wav = wavFile(steadySamples(10));
    // Little-endian 0x7FFFFFF0: adding as little as 16 overflows a signed 32-bit number.
    const Bytes huge = {0xF0, 0xFF, 0xFF, 0x7F};
    // In the WAV header offset 4 holds the RIFF size, 22 the channel count, 24 the rate and 40 the
    // size of the data.
    const std::tuple<const char*, SoundSamples (*)(ByteSpan), Bytes> cases[] = {
        {"empty", decodeMp3, {}},
        {"text", decodeMp3, toBytes(std::string(5000, 'x'))},
        {"a header but no frame", decodeMp3, part(mp3, 0, 40)},
        {"cut short", decodeMp3, part(mp3, 0, 800)},
        {"cut short, length unknown", decodeMp3, part(mp3, encoderHeaderSize, 800)},
        {"absurd frame count", decodeMp3, patched(mp3, 29, {0x00, 0xFF, 0xFF, 0xFF})},
        {"empty", decodeWav, {}},
        {"no data chunk", decodeWav, part(wav, 0, 36)},
        {"no samples", decodeWav, wavFile({})},
        {"cut short", decodeWav, part(wav, 0, 500)},
        {"absurd sizes", decodeWav, patched(patched(wav, 4, huge), 40, huge)},
        {"absurd rate", decodeWav, patched(wav, 24, huge)},
        {"no channels", decodeWav, patched(wav, 22, {0, 0})},
    };
    for (const auto& [what, decode, file] : cases)
        EXPECT_THROW(decode(file), FormatError) << what;
}

TEST(SoundSamplesTest, RandomDamageGivesAPlayableSoundOrAFormatError)
{
    // The fixed seed gives the same damage on each run, so a failing round can be repeated.
    std::mt19937 random(1);
    for (int round = 0; round < 400; ++round) {
        const bool isWav = round % 2;
        Bytes file = isWav ? wavFile(steadySamples(1)) : toneMp3();
        for (int flips = 0; flips < 3; ++flips)
            file[random() % file.size()] = random();
        // A FormatError is an accepted outcome; another exception escapes and fails the test.
        // Damage may also leave the file readable, and then the sound must have a length.
        try {
            const SoundSamples sound = isWav ? decodeWav(file) : decodeMp3(file);
            EXPECT_GT(sound.milliseconds(), 0);
        } catch (const FormatError&) {
        }
    }
}

} // namespace dve::test

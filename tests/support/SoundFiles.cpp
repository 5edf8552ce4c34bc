/*
 * Makes sound data in memory for audio tests: an MP3 decoded from text, WAV files assembled field
 * by field, and samples of one constant level. The WAV writer puts every number through one helper
 * that fixes the byte order, and computes the sizes up front because the headers come before the
 * samples.
 */
#include "support/SoundFiles.h"

#include "platform/audio/AudioOutput.h"

namespace dve::test {

namespace {

// The adjacent literals join into one string with two digits to a byte, so any edit must keep the
// number of digits even.
constexpr std::string_view toneInHex =
    "fffb40c40000000000000000000000000000000000496e666f0000000f000000050000044800333333333333333333333333"
    "3333333333333366666666666666666666666666666666666666669999999999999999999999999999999999999999cccccc"
    "ccccccccccccccccccccccccccccccccccffffffffffffffffffffffffffffffffffffffff000000394c414d45332e313030"
    "0196000000000000000014382403064200003800000448dee0f4190000000000fffb40c40000090c2f4a758180014095aeb7"
    "32d0020a6b6dc0c212cda00dbf4d03018d4c3518200c1ddb6b6d7ddf7fe372fb6210000000100c0f07c1f7ca02018c4e0ff0"
    "41d39d3e7397f39cbfbba7ddcb83e1f2e0f820084400307df2600207df0180c070381c0e0000015927bd6d7c493e72639ead"
    "1e79ac69acd0bafd6c26a0aef82b227c265f8971223d470ff8ee18612e2447affe384c87b0f6312efff974c8bc5e44ba5dfe"
    "581a128481a5302100db302300dbfffb42c40403c9e429101df1800112856201dff448307c8241301881f8303f42b2381ffe"
    "7536650f2331f9851730f582c53074c24c30854208309041bc3030c0b04465be91315950d0f273ff77af56dd3b1bfff5ffff"
    "5ffdffa2ffca184a1599144b1a1a969bed34189163af9bb31c339b9ce3b2989401541c5ae39a5aa69a24951a22fe99564e98"
    "4405229b5c7fe1ca4b7cb76f8ab7fdaafaffffffff92ffffa1323c9e3270d333554a359a7d30cdc7a6355ebb52353afffb42"
    "c40b03c7d823120eff8241248521c1dff448477a30bd022535fa48ca46536aad0e216735c1acc4e004d575a7560cf57d3f67"
    "ddfffffffffff7ffa0c380a8cab294d3e528e4fa9cc54c2060e27bf778e1a82088c5630bdce84810d56608d35584d2e950cb"
    "e2e8c29044bc0cedd87fe9ec0595813d6afe41547d9ab31d7ffd0dff7fffecde32309f3264d633315135668c30c587d33529"
    "7c99350607a730b4423635528ccbe5836e2ace335835e998044d49275644fffb42c41803c7c023120eff82414b05a202be60"
    "00a277d7f47fffffffffffb7fffde930080031301a40ed30714187306283b030f8879c3979b1713844504932344629312c42"
    "3d305dc2d930a3c24d309d424b3024c0d13009400312001d4c1f87e010821d780fe77fb74fdbf35febfff5fffffddfae0000"
    "3ebe4f6fb078351a8b04000a6101c4bc0a3c7657d145ad113f5d05caaa02c72e3e5a0e416160aaab2fa8027a29e6ecf2c668"
    "560e02e858ae92a6ef7fdd469ffffb42c4208010a0c761b9ac00110a0da103b2b0016f372a52febfbfffff0eaef75d401152"
    "6a351aab4bfffffefc33b676fdb5c72219ad956fcbffffffe28efc6e5f0e58c32dd2d2d6a6a6f4c4e040404a1206adf83e04"
    "0c1f06a471d475c40a98503330d1e140291baf07121518cb201c13be8f283aae642490210010251f52251b5c1b1b1ebf739b"
    "f17b5135b96b5bb923cc051d14d8a2b815c0aa4c414d45332e313030aaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaaa";

// Writes the lowest byte first, as WAV wants, whatever the machine's own order. The type sets the
// width, which is why the header fields name it: 16 becomes 10 00 as a uint16 and 10 00 00 00 as a
// uint32. A sample of -2 becomes FE FF.
template <class Number>
void append(Bytes& file, Number number)
{
    for (std::size_t byte = 0; byte < sizeof number; ++byte)
        file.push_back(static_cast<std::uint8_t>(number >> 8 * byte));
}

// The size comes straight after the tags and covers only what follows it. `tags` can hold more
// than one tag of four characters, as with "WAVEfmt ", where the form's name precedes the first
// chunk.
void beginChunk(Bytes& file, std::string_view tags, std::size_t size)
{
    std::ranges::copy(tags, std::back_inserter(file));
    append<std::uint32_t>(file, size);
}

} // namespace

Bytes toneMp3()
{
    Bytes file;
    for (std::size_t digit = 0; digit < toneInHex.size(); digit += 2)
        file.push_back(std::stoi(std::string(toneInHex.substr(digit, 2)), nullptr, 16));
    return file;
}

Bytes wavFile(const SoundSamples& sound)
{
    // Each sample takes two bytes, and `samples` counts the values of all channels together.
    const std::size_t dataSize = 2 * sound.samples.size();
    Bytes file;
    // The 36 bytes are "WAVE" with 4, the format chunk with 8 + 16 and the header of the data
    // chunk with 8. For 100 samples the data takes 200 bytes, this size is 236, and the file has
    // 244 with the 8 bytes of this header.
    beginChunk(file, "RIFF", 36 + dataSize);
    beginChunk(file, "WAVEfmt ", 16);
    // Format 1 is plain PCM. The fields from here to the bits per sample add up to the 16 bytes
    // announced above, and their order is fixed.
    append<std::uint16_t>(file, 1);
    append<std::uint16_t>(file, sound.channels);
    append<std::uint32_t>(file, sound.rate);
    // Bytes per second, then bytes per frame of all channels: stereo at 44100 gives 176400 and 4.
    append<std::uint32_t>(file, 2 * sound.channels * sound.rate);
    append<std::uint16_t>(file, 2 * sound.channels);
    append<std::uint16_t>(file, 16);
    beginChunk(file, "data", dataSize);
    for (const std::int16_t sample : sound.samples)
        append(file, sample);
    return file;
}

SoundSamples steadySamples(int milliseconds, double level)
{
    SoundSamples sound{.rate = AudioOutput::sampleRate};
    // Multiplies before dividing, so short times keep their samples: at a rate of 44100, 10 ms
    // gives 441. A level of 0.5 becomes 16384. Levels go from -1 to just below 1, as 1 would give
    // 32768, one more than 16 bits hold.
    sound.samples.assign(milliseconds * sound.rate / 1000, static_cast<std::int16_t>(toInt32(level * 32768)));
    return sound;
}

Ref<Sound> steadySound(int milliseconds, double level)
{
    return makeRef<Sound>(steadySamples(milliseconds, level));
}

} // namespace dve::test

/*
 * Encodes stereo samples as MP3 by taking LAME through its order of calls: settings, encoding,
 * flush and finally the tag, which is written over the start of the finished bytes. Negative
 * results that pass through checked become exceptions, and the smart pointer closes the encoder
 * even then.
 */
#include "Mp3.h"

#include <lame/lame.h>

#include <memory>
#include <stdexcept>

namespace bake {
namespace {

constexpr int kilobitsPerSecond = 160;
constexpr int searchQuality = 2;

using Encoder = std::unique_ptr<lame_global_flags, decltype(&lame_close)>;

int checked(int result)
{
    if (result < 0) {
        throw std::runtime_error("the MP3 encoder failed with " + std::to_string(result));
    }
    return result;
}

Encoder makeEncoder()
{
    Encoder encoder(lame_init(), lame_close);
    lame_set_in_samplerate(encoder.get(), sampleRate);
    lame_set_out_samplerate(encoder.get(), sampleRate);
    lame_set_brate(encoder.get(), kilobitsPerSecond);
    lame_set_quality(encoder.get(), searchQuality);
    // Makes the settings above take effect, so they have to come before it.
    checked(lame_init_params(encoder.get()));
    return encoder;
}

} // namespace

std::string encodeMp3(const Stereo& sound)
{
    const Encoder encoder = makeEncoder();
    // The count comes from the first channel, so the second must be at least as long.
    const int count = static_cast<int>(sound[0].size());
    const int room = count * 5 / 4 + 2 * 7200; // LAME's worst case, with the flush.
    std::vector<unsigned char> bytes(room);
    int length = checked(lame_encode_buffer_ieee_float(encoder.get(), sound[0].data(), sound[1].data(), count,
                                                       bytes.data(), room));
    // The encoder still holds back some samples; their bytes go right after those already written.
    length += checked(lame_encode_flush(encoder.get(), bytes.data() + length, room - length));

    // The first frame was left blank for this tag, which tells a decoder how much padding to cut off.
    lame_get_lametag_frame(encoder.get(), bytes.data(), bytes.size());
    // The buffer was sized for the worst case, so its unused end is left behind.
    return {bytes.begin(), bytes.begin() + length};
}

} // namespace bake

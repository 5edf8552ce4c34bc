// Feeds arbitrary bytes to the image reader. Any file must either read as a picture of a size that a bitmap
// may have, or be refused with a format error: every other outcome, a crash, an exception of another kind or
// memory beyond what the fuzzer allows, is a finding.

#include "platform/display/ImageCodec.h"

#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace dve;
    try {
        const auto bitmap = decodeImage(ByteSpan(data, size));
        if (!BitmapData::isValidSize(bitmap->width(), bitmap->height())) {
            std::fprintf(stderr, "A picture of %d by %d pixels was read.\n", bitmap->width(),
                         bitmap->height());
            std::abort();
        }
    } catch (const FormatError&) {
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The reader raised an exception of the wrong kind: %s\n", error.what());
        std::abort();
    }
    return 0;
}

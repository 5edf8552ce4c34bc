// Feeds arbitrary bytes to the image reader. Any file must either read as a picture of a size that a bitmap
// may have, or be refused with a format error: every other outcome, a crash, an exception of another kind, a
// block of memory larger than the file could fill, is a finding.

#include "Finding.h"
#include "platform/display/ImageCodec.h"
#include "platform/display/ImageReading.h"

#include <cstdio>
#include <cstdlib>
#include <sanitizer/allocator_interface.h>

namespace {

using namespace dve;
using namespace dve::fuzz;

/// What the libraries need whatever the file holds: rows, tables and buffers for a picture 8192 pixels wide.
constexpr std::size_t workingMemory = std::size_t{8} << 20;

/// The most bytes of pixels that a byte of each format can give, at four bytes to a pixel: a PNG's pixel of
/// one bit shrinks at most 1032 times under deflate, a GIF's code of twelve bits gives at most 4096 pixels,
/// and a bit of Huffman-coded JPEG at most a block of 64 pixels (libjpeg holds a block in 128 bytes).
std::size_t greatestBytesPerByte(std::string_view file)
{
    if (file.starts_with("\x89PNG"))
        return 4 * 8 * deflateGreatestShrinking;
    if (file.starts_with("GIF"))
        return 4 * 4096 * 8 / 12;
    if (file.starts_with("\xFF\xD8"))
        return 4 * 64 * 8;
    return 0;
}

/// While a file is read, every block of memory must be one that the file could fill. A JPEG of one
/// arithmetic-coded scan may hold a large picture in a few bytes: its reader asks for memory as rows arrive,
/// at most twice what it has already filled, so a block may be twice the largest block of pixels so far.
struct Limits {
    bool reading = false;
    std::size_t fileSize = 0;
    std::size_t fileLimit = 0;
    std::size_t largestPictureBlock = 0;

    std::size_t limit() const { return std::max(fileLimit, 2 * largestPictureBlock); }
};
Limits limits;

void check(std::size_t size)
{
    if (!limits.reading || size <= limits.limit())
        return;
    limits.reading = false;
    std::fprintf(stderr, "A block of %zu bytes was asked for while reading a file of %zu bytes.\n", size,
                 limits.fileSize);
    std::abort();
}

void onAllocation(const volatile void*, std::size_t size)
{
    check(size);
}

void onRelease(const volatile void*)
{
}

} // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***)
{
    __sanitizer_install_malloc_and_free_hooks(onAllocation, onRelease);
    pictureMemoryWatch = [](std::size_t size) {
        check(size);
        limits.largestPictureBlock = std::max(limits.largestPictureBlock, size);
    };
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const ByteSpan file(data, size);
    limits = {true, size, workingMemory + greatestBytesPerByte(asText(file)) * size, 0};
    readOrRefuse([&] {
        const auto bitmap = decodeImage(file);
        if (!BitmapData::isValidSize(bitmap->width(), bitmap->height()))
            finding(fmt::format("A picture of {} by {} pixels was read.", bitmap->width(), bitmap->height()));
    });
    limits.reading = false;
    return 0;
}

// Gives the reader of texture-packer frame lists any bytes as the file. Any file must either read as frames
// that lie on a picture, each within the least size that is said to hold them all, or be refused with a
// format error: every other outcome, a crash or an exception of another kind, is a finding.

#include "PlacedPictures.h"
#include "foundation/Bytes.h"
#include "foundation/Runtime.h"
#include "foundation/markup/Json.h"
#include "rendering2D/spritesheet/dividers/PackedFrameList.h"

using namespace dve;
using namespace dve::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Runtime runtime;
    readOrRefuse([&] {
        const PackedFrameList frames = parsePackedFrameList(parseJson(asText(ByteSpan(data, size))));
        const Point extent = pictureExtent(frames);
        for (const CoordinateDataVO& frame : frames)
            expectOnPicture("frame " + frame.fileName, frame.frameBounds, extent, "picture", "the frames");
        expectHeld(extent, "picture", "the frames");
    });
    return 0;
}

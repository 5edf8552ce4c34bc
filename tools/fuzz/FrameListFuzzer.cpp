// Gives the reader of texture-packer frame lists any bytes as the file, and a picture of a size that the
// input chooses. Any file must either read as frames, one for each entry and placed where its "frame" says,
// and the picture be refused exactly when some frame, as the file places it, does not lie on it; or the file
// be refused with a format error.
// Every other outcome, a crash or an exception of another kind, is a finding.

#include "PlacedPictures.h"
#include "foundation/Bytes.h"
#include "foundation/Runtime.h"
#include "foundation/markup/Json.h"
#include "foundation/values/Array.h"
#include "rendering2D/spritesheet/dividers/PackedFrameList.h"

using namespace dve;
using namespace dve::fuzz;

namespace {

/// The member of an object that the reader has taken as a frame list.
Value member(const Value& record, Name name)
{
    return record.object()->getMember(name);
}

/// Where the entry places its frame, read from the file here.
Rectangle placeOf(const Value& entry)
{
    const Value frame = member(entry, "frame");
    const auto number = [&](Name name) { return member(frame, name).number(); };
    return {number("x"), number("y"), number("w"), number("h")};
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static const Runtime runtime;
    const auto input = fileOnPicture(data, size);
    if (!input)
        return 0;
    readOrRefuse([&] {
        const Value document = parseJson(input->file);
        const PackedFrameList frames = parsePackedFrameList(document);
        const std::vector<Value>& entries = member(document, "frames").as<Array>()->items;
        if (frames.size() != entries.size())
            finding(
                fmt::format("{} frames were read from a list of {} entries.", frames.size(), entries.size()));
        PartsOnPicture parts(input->picture, "picture");
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const Rectangle place = placeOf(entries[index]);
            if (frames[index].frameBounds != place)
                finding(fmt::format("The frame {} was read at {}, where the file places it at {}.", index,
                                    frames[index].frameBounds.toString(), place.toString()));
            parts.add("frame " + member(entries[index], "filename").text(), place);
        }
        parts.expectVerdict(tooSmallPictureMessage(frames, input->picture, "the frames"));
    });
    return 0;
}

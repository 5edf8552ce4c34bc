// Gives the reader of bitmap fonts any bytes as a ".fnt" file, and a page image of a size that the input
// chooses. Any file must either read as a font of a size and a line height that can be drawn, with a glyph
// for each of its characters, and the page be refused exactly when it is smaller than the file declares or
// some glyph does not lie on it; or the file be refused with a format error. Every other outcome, a crash or
// an exception of another kind, is a finding.

#include "PlacedPictures.h"
#include "foundation/Bytes.h"
#include "foundation/values/Numbers.h"
#include "platform/text/FontDescription.h"

using namespace dve;
using namespace dve::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const auto input = fileOnPicture(data, size);
    if (!input)
        return 0;
    readOrRefuse([&] {
        const FontDescription font = FontDescription::parse(input->file);
        if (!(font.size() >= 1 && font.lineHeight() >= 1))
            finding(
                fmt::format("A font of size {} and lines of {} was read.", font.size(), font.lineHeight()));

        const XmlNode file = XmlNode::parse(input->file);
        const auto number = [](const XmlNode& element, std::string_view name) {
            return stringToNumber(element.attribute(name));
        };
        PartsOnPicture parts(input->picture, "page");
        const XmlNode common = file.child("common");
        parts.add("page that the file declares", {0, 0, number(common, "scaleW"), number(common, "scaleH")});
        for (const XmlNode& element : file.child("chars").children("char")) {
            const char32_t id = toUint32(number(element, "id"));
            const Glyph* glyph = font.glyph(id);
            if (!glyph)
                finding(fmt::format("The font lacks the glyph {} that the file gives.", std::uint32_t{id}));
            parts.add(fmt::format("glyph {}", std::uint32_t{id}), glyph->region);
        }
        parts.expectVerdict(font.tooSmallPageMessage(input->picture, "the glyphs"));
    });
    return 0;
}

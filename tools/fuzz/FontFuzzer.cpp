// Gives the reader of bitmap fonts any bytes as a ".fnt" file, and a page image of a size that the input
// chooses. Any file must either read as a font of a size and a line height that can be drawn, with a glyph
// for each of its characters, placed, offset and advanced as the file's last "char" of that id says, and the
// page be refused exactly when it is smaller than the file declares or some glyph, as the file places it,
// does not lie on it; or the file be refused with a format error. Every other outcome, a crash or an
// exception of another kind, is a finding.

#include "PlacedPictures.h"
#include "foundation/Bytes.h"
#include "foundation/values/Numbers.h"
#include "platform/text/FontDescription.h"

#include <map>

using namespace dve;
using namespace dve::fuzz;

namespace {

double number(const XmlNode& element, std::string_view name)
{
    return stringToNumber(element.attribute(name));
}

/// The glyph that the element describes, read from the file here.
Glyph glyphOf(const XmlNode& element)
{
    return {.region = {number(element, "x"), number(element, "y"), number(element, "width"),
                       number(element, "height")},
            .offset = {number(element, "xoffset"), number(element, "yoffset")},
            .advance = number(element, "xadvance")};
}

std::string describe(const Glyph& glyph)
{
    return fmt::format("at {}, offset by {}, advancing {}", glyph.region.toString(), glyph.offset.toString(),
                       glyph.advance);
}

} // namespace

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
        // A later "char" of an id takes the place of an earlier one.
        std::map<std::uint32_t, Glyph> glyphs;
        for (const XmlNode& element : file.child("chars").children("char"))
            glyphs[toUint32(number(element, "id"))] = glyphOf(element);

        PartsOnPicture parts(input->picture, "page");
        const XmlNode common = file.child("common");
        parts.add("page that the file declares", {0, 0, number(common, "scaleW"), number(common, "scaleH")});
        for (const auto& [id, expected] : glyphs) {
            const Glyph* glyph = font.glyph(id);
            if (!glyph)
                finding(fmt::format("The font lacks the glyph {} that the file gives.", id));
            if (glyph->region != expected.region || glyph->offset != expected.offset ||
                glyph->advance != expected.advance)
                finding(fmt::format("The glyph {} was read {}, where the file gives it {}.", id,
                                    describe(*glyph), describe(expected)));
            parts.add(fmt::format("glyph {}", id), expected.region);
        }
        parts.expectVerdict(font.tooSmallPageMessage(input->picture, "the glyphs"));
    });
    return 0;
}

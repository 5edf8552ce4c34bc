// Gives the reader of bitmap fonts any bytes as a ".fnt" file. Any file must either read as a font of a size
// and a line height that can be drawn, whose glyphs lie within the least page that is said to hold them, or
// be refused with a format error: every other outcome, a crash or an exception of another kind, is a finding.

#include "PlacedPictures.h"
#include "foundation/Bytes.h"
#include "platform/text/FontDescription.h"

using namespace dve;
using namespace dve::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string_view file = asText(ByteSpan(data, size));
    readOrRefuse([&] {
        const FontDescription font = FontDescription::parse(file);
        const Point extent = font.pageExtent();
        if (!(font.size() >= 1 && font.lineHeight() >= 1 && extent.isFinite()))
            finding(fmt::format("A font of size {}, lines of {} and a page of {}x{} was read.", font.size(),
                                font.lineHeight(), extent.x, extent.y));
        // The characters that the file holds are those that its glyphs are likely to be given for.
        for (const char byte : file)
            if (const Glyph* glyph = font.glyph(static_cast<unsigned char>(byte)))
                expectOnPicture(fmt::format("glyph {}", static_cast<int>(byte)), glyph->region, extent,
                                "page", "the glyphs");
        expectHeld(extent, "page", "the glyphs");
    });
    return 0;
}

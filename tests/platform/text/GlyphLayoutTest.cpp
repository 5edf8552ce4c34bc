/*
 * Checks glyph positions and total sizes against worked numbers for a small sample font, and then
 * that damaged or shortened font files are refused with a FormatError.
 */
#include "platform/text/GlyphLayout.h"

#include "support/SampleFont.h"

namespace dve::test {
namespace {

TEST(GlyphLayout, PlacesGlyphsByAdvanceKerningAndLine)
{
    const FontDescription font(XmlNode::parse(sampleFontXml));
    const struct {
        std::string_view text;
        GlyphLayoutOptions options;
        std::vector<Point> corners;
        Point size;
    } cases[] = {
        {"", {}, {}, {0, 0}},
        {"BA", {}, {{1, 2}, {5, 0}}, {10, 6}},
        {"AB", {}, {{0, 0}, {4, 2}}, {8, 6}},
        {"AéB", {}, {{0, 0}, {4, 2}}, {8, 6}},
        {"AB", {.scale = 2}, {{0, 0}, {8, 4}}, {16, 12}},
        {"AB", {.scale = notANumber}, {}, {0, 0}},
        {"A\r\n\nB", {}, {{0, 0}, {1, 14}}, {5, 18}},
        {"A\nA", {.multiLine = false}, {{0, 0}, {5, 0}}, {10, 6}},
        {"A A A", {.wrapWidth = 13}, {{0, 0}, {8, 0}, {0, 6}}, {13, 12}},
        {"A A", {.scale = 2, .wrapWidth = 25}, {{0, 0}, {0, 12}}, {10, 24}},
        {"AAA", {.wrapWidth = 1}, {{0, 0}, {5, 0}, {10, 0}}, {15, 6}},
    };
    // In this font A advances by 5, a space by 3 and a line by 6, and B after A moves 2 back. So
    // the second A of "A A A" ends at 13, which just fits, while "A A" at scale 2 needs 26 and
    // wraps at 25. "AAA" has no space to break at and stays whole.
    for (const auto& [text, options, corners, size] : cases) {
        const GlyphLayout layout = layOutGlyphs(font, text, options);
        std::vector<Point> placed;
        for (const PlacedGlyph& glyph : layout.glyphs)
            placed.push_back(glyph.target.topLeft());
        EXPECT_EQ(placed, corners) << text;
        EXPECT_EQ(layout.size, size) << text;
    }
}

TEST(FontDescription, RefusesWhatIsNoFontIsCutShortOrHasAbsurdNumbers)
{
    const std::pair<std::string_view, std::string_view> damages[] = {
        {"<common", "<other"},          {R"(lineHeight="6")", R"(lineHeight="0")"},
        {R"(x="6")", R"(x="six")"},     {R"(width="4")", R"(width="4000000000")"},
        {R"(id="65")", R"(id="1e99")"}, {R"(height="2")", R"(height="-2")"},
    };
    for (const auto& [sound, damaged] : damages) {
        std::string xml(sampleFontXml);
        // Parsing stands outside the expectation: the damaged text must still be well-formed, and
        // it is the description that refuses it.
        const XmlNode font = XmlNode::parse(xml.replace(xml.find(sound), sound.size(), damaged));
        EXPECT_THROW(FontDescription{font}, FormatError) << damaged;
    }
    // Here the parser may refuse the text as well.
    for (std::size_t size = 0; size < sampleFontXml.size() - 1; ++size)
        EXPECT_THROW(FontDescription{XmlNode::parse(sampleFontXml.substr(0, size))}, FormatError) << size;
}

} // namespace
} // namespace dve::test

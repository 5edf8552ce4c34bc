/*
 * Lays out text in a small hand-made font and checks the painted pixels, unwrapped, wrapped and at
 * a hopeless size.
 */
#include "platform/text/BitmapText.h"

#include "support/Pixels.h"

namespace dve::test {
namespace {

TEST(BitmapText, PaintsTintedGlyphsAtItsOwnSizeOrWrappedIntoABox)
{
    const FontDescription description(XmlNode::parse(R"(
        <font><info face="Blocks" size="8"/><common lineHeight="8"/><chars>
          <char id="32" x="0" y="0" width="0" height="0" xoffset="0" yoffset="0" xadvance="3"/>
          <char id="65" x="4" y="0" width="4" height="4" xoffset="0" yoffset="2" xadvance="5"/>
        </chars></font>)"));
    const auto page = makeRef<BitmapData>(8, 4, true, 0);
    page->fillRect({4, 0, 4, 4}, 0xFFFFFFFF);
    const auto text = makeRef<BitmapText>(makeRef<BitmapFont>(description, page));
    text->text = "AA A";
    text->color = 0xCC3366;
    text->update();
    EXPECT_EQ(text->bitmapData()->rect(), (Rectangle{0, 0, text->width, 8}));
    // The advances 5, 5 and 3 put the last A at 13, and it is 4 wide, so the ink ends at 17.
    EXPECT_EQ(inkBounds(*text->bitmapData()), (Rectangle{0, 2, 17, 4}));
    EXPECT_EQ(text->bitmapData()->getPixel32(6, 3), 0xFFCC3366);

    text->fixedWidth = text->wordWrap = text->multiLine = true;
    text->width = text->height = 12;
    text->update();
    // The last A would end at 17, past 12, so it wraps to y 10, where the box cuts it after two
    // rows.
    EXPECT_EQ(inkBounds(*text->bitmapData()), (Rectangle{0, 2, 9, 10}));

    text->width = 1e9;
    text->update();
    EXPECT_FALSE(text->bitmapData());
}

} // namespace
} // namespace dve::test

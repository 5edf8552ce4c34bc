/*
 * Covers the text renderer in its two forms, with bitmap fonts and with system fonts. The fixture
 * serves a small font whose face is "Blocks", and the tests check the pixels drawn, the size
 * written back to the entity, the reports about unusable fonts and the editing of input texts.
 * Where the forms differ, isGpu() picks the expected result. The helpers act on the text shown
 * last, so a test that needs an earlier one must hold its own reference.
 */
#include "BothForms.h"
#include "engine/resource/ResourceManager.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "platform/display/ImageCodec.h"
#include "platform/gpu/texture/GpuFont.h"
#include "platform/input/TouchSource.h"
#include "rendering2D/text/UITextRendererComponent.h"
#include "support/SampleFont.h"

#include <malloc.h>

namespace dve::test {
namespace {

using namespace testing;

const std::string blocksFont = R"(<fontData filename="Blocks.fnt"/><fontImage filename="Blocks.png"/>)";
// Binds the text's size to the entity's, so a text that resizes itself also resizes the entity.
const std::string sizedByText = "<sizeProperty>@Spatial.size</sizeProperty>";

class TextTest : public BothForms {
protected:
    TextTest()
    {
        // The files are served before a test builds its markup, because the markup loads them by
        // name.
        assets.serve("Blocks.fnt", sampleFontXml);
        assets.serve("Blocks.png", encodePng(*sampleFontPage()));
    }

    void showText(const std::string& fields, std::string_view spatialFields = {})
    {
        show("UITextRendererComponent", fields, spatialFields);
    }

    UITextRendererComponent& text() { return renderer<UITextRendererComponent>(); }
    Point spatialSize() { return *get(entity, "@Spatial.size").asPoint(); }

    // Each tap gets a new touch id, so it is never taken for a continuation of the last one. The
    // frame lets the text react. Different points for press and release make a pointer that moved.
    void tap(Point press, Point release)
    {
        TouchSource::instance().begin(++_touchId, press);
        TouchSource::instance().end(_touchId, release);
        frame();
    }

    // The lengths run 1, 2, 3, 1 and so on, so a text always differs from the one before and no
    // change can be skipped as equal. A picture is taken every hundredth time so that drawing is
    // exercised too.
    void changeText(int times)
    {
        for (int count = 0; count < times; ++count) {
            text().setText(std::string(1 + count % 3, 'A'));
            frame();
            if (count % 100 == 0)
                picture();
        }
    }

private:
    int _touchId = 0;
};

TEST_BOTH_FORMS(TextTest);

TEST_P(TextTest, ABitmapFontDrawsAtItsOwnSizeAndTheEntityFollowsTheText)
{
    showText(blocksFont + sizedByText + "<text>A</text><fontSize>30</fontSize>" + pointXml("scale", 3, 3),
             pointXml("position", 2, 0) + pointXml("size", 30, 30));
    // Neither the font size of 30 nor the scale of 3 enlarges the glyph: A stays 4 by 4 pixels,
    // placed at x 2.
    EXPECT_THAT(nextPicture(), Shows({".WW..", ".WW..", "....."}, 2));
    EXPECT_EQ(text().fontName(), "Blocks");
    // A is 5 by 6, from its advance and the line height. The GPU form leaves the entity's 30 by 30
    // until the text changes; the other form writes its size at once.
    EXPECT_EQ(spatialSize(), (isGpu() ? Point{30, 30} : Point{5, 6}));

    set(entity, "@Renderer.text", "AB");
    set(entity, "@Renderer.fontColor", 0xFF00FF);
    // The colour multiplies what the glyph holds instead of replacing it: white A turns magenta,
    // while B shows red under the same colour.
    EXPECT_THAT(nextPicture(), AllOf(HasPixel(3, 1, 0xFFFF00FF), HasPixel(6, 2, colors::red)));
    EXPECT_EQ(spatialSize(), (Point{8, 6}));
    // The text covers x 2 to 10, its position plus its width of 8, so 3 is inside and 11 outside.
    EXPECT_TRUE(text().pointOccupied({3, 1}));
    EXPECT_FALSE(text().pointOccupied({11, 1}));

    set(entity, "@Renderer.text", nullptr);
    EXPECT_THAT(nextPicture(), Shows({".....", "....."}, 2));
    // A null text shows nothing but does not shrink the entity; the last size stays.
    EXPECT_EQ(spatialSize(), (Point{8, 6}));
    set(entity, "@Renderer.text", 0);
    // The number 0 is a text like any other and must not be mistaken for no text.
    EXPECT_EQ(text().text(), "0");
}

TEST_P(TextTest, WithoutAutoResizeLinesWrapInTheEntitysBox)
{
    showText(blocksFont + sizedByText +
                 "<text>A A</text><autoResize>false</autoResize><wordWrap>true</wordWrap>",
             pointXml("size", 8, 20));
    // A A needs 5 + 3 + 5 = 13 pixels and the box has 8, so the second A wraps. It starts one line
    // height lower, at y 6, the fourth row of this picture.
    EXPECT_THAT(nextPicture(), Shows({"WW...", "WW...", ".....", "WW...", "WW..."}, 2));
    // Without autoResize the box belongs to the entity, and the text must not write its own size
    // into it.
    EXPECT_EQ(spatialSize(), (Point{8, 20}));
}

TEST_P(TextTest, ASystemFontIsPaintedInItsColourAndGivesWayToABitmapFont)
{
    showText(sizedByText + "<text>█</text><fontColor>16711680</fontColor>");
    // The full block fills its cell, so this pixel is painted without the test knowing the exact
    // outline of a system font's letters.
    EXPECT_THAT(nextPicture(), HasPixel(10, 18, colors::red));
    const Point narrow = spatialSize();
    set(entity, "@Renderer.fontColor", 0x00FF00);
    EXPECT_THAT(nextPicture(), HasPixel(10, 18, colors::green));
    set(entity, "@Renderer.text", "A A");
    frame();
    // The widths of a system font vary between machines, so the test asks for growth and not for a
    // number.
    EXPECT_GT(spatialSize().x, narrow.x);

    text().setFontData(DVE::resourceManager().load<DataResource>("Blocks.fnt"));
    text().setFontImage(DVE::resourceManager().load<ImageResource>("Blocks.png"));
    // Data and image arrive one after the other; the frames give the text time to change over once
    // it has both.
    frames(3);
    // The colour set for the system font carries over as the tint. The second A starts at 8, after
    // an advance of 5 and a space of 3.
    EXPECT_THAT(nextPicture(), Shows({"GG..GG.", "GG..GG.", ".......", "......."}, 2));
    // Without font data the text returns to the system font, although the font image is still set.
    text().setFontData(nullptr);
    text().setText("█");
    EXPECT_THAT(nextPicture(), HasPixel(10, 18, colors::green));
}

TEST_P(TextTest, NoRoomShowsAWhitePlaceholderAndAnImpossibleSizeNothing)
{
    showText("<text>█</text><autoResize>false</autoResize>");
    // This corner stays black once the text has its 40 by 40 box, as checked below, so white here
    // comes from the placeholder and not from the glyph.
    EXPECT_THAT(nextPicture(), HasPixel(39, 39, colors::white));
    for (const Point size : {Point{1e9, 40}, Point{-40, 40}, Point{NAN, 40}}) {
        // A drawable size comes first in each round, so the black pixel afterwards is the work of
        // the impossible size.
        text().setSize(Point{40, 40});
        EXPECT_THAT(nextPicture(), AllOf(HasPixel(10, 18, colors::white), HasPixel(39, 39, colors::black)));
        text().setSize(size);
        EXPECT_THAT(nextPicture(), HasPixel(10, 18, colors::black)) << size;
    }
}

TEST_P(TextTest, AMalformedFontIsReportedOnceAndShowsWhenItIsMended)
{
    // In turn: XML that breaks off, a font without a list of glyphs, a width that is not a number,
    // and a size far beyond any usable range.
    const std::string_view malformed[] = {
        "<font><info",
        R"(<font><info face="Bad" size="4"/><common lineHeight="6"/></font>)",
        R"(<font><info face="Bad" size="4"/><common lineHeight="6"/>
            <chars><char id="65" x="0" y="0" width="wide" height="4" xadvance="5"/></chars></font>)",
        R"(<font><info face="Bad" size="1e300"/><common lineHeight="6"/><chars/></font>)",
    };
    for (std::size_t index = 0; index < std::size(malformed); ++index) {
        const std::string file = fmt::format("Bad{}.fnt", index);
        assets.serve(file, malformed[index]);
        showText(fmt::format(R"(<fontData filename="{}"/><fontImage filename="Blocks.png"/><text>A</text>)",
                             file));
        // Several frames pass so that a report repeated per frame would be noticed.
        frames(5);
        EXPECT_THAT(nextPicture(), Shows({"...", "..."}, 2)) << malformed[index];
        // Said once, where the text names the font.
        expectProblems(fmt::format("line 6, an entity without a name: The file {} cannot be used: ",
                                   (assets.path / file).string()));
        // The last text stays, because the end of the test mends its font.
        if (index + 1 < std::size(malformed))
            entity->destroy();
    }

    // The same resource is filled again with a good font. The text already on show must pick that
    // up without being given the font anew.
    text().fontData()->initialize(makeRef<ByteArray>(toBytes(sampleFontXml)));
    EXPECT_THAT(nextPicture(), Shows({"WW.", "WW."}, 2));
}

TEST_P(TextTest, AFontThatThisEngineCannotDrawIsRefusedByNameAndDrawsNothing)
{
    // The mark at the front must not keep the text form from being recognised, so the same message
    // is expected as without it.
    const std::string markedText = "\xEF\xBB\xBF" + std::string(sampleFontText);
    std::string halfPage(sampleFontXml);
    // This puts the attribute into the glyph that advances by 3. If the sample font lost that
    // glyph, find() would return npos and insert() would throw.
    halfPage.insert(halfPage.find("xadvance=\"3\""), "page=\"0.5\" ");
    // The views in these rows point into markedText and halfPage, so both strings must outlive the
    // loop.
    const std::tuple<std::string, std::string_view, std::string_view> fonts[] = {
        {"TwoPages.fnt", twoPageSampleFontXml, "Its glyphs lie on 2 pages, and only one page is supported."},
        {"TextForm.fnt", sampleFontText,
         "It is a bitmap font in the text form, and only the XML form is read."},
        {"MarkedTextForm.fnt", markedText,
         "It is a bitmap font in the text form, and only the XML form is read."},
        {"HalfPage.fnt", halfPage,
         "A bitmap font cannot have the page \"0.5\", which is not a whole number."},
    };
    for (const auto& [file, content, why] : fonts) {
        assets.serve(file, content);
        showText(fmt::format(R"(<fontData filename="{}"/><fontImage filename="Blocks.png"/><text>AB</text>)",
                             file));
        // A is a sound glyph in these fonts, yet it is not drawn either: a font is refused as a
        // whole.
        EXPECT_THAT(nextPicture(), Shows({"....", "...."}, 2)) << file;
        expectProblems(fmt::format("line 6, an entity without a name: The file {} cannot be used: {}",
                                   (assets.path / file).string(), why));
        entity->destroy();
    }
}

TEST_P(TextTest, APageThatDoesNotHoldItsGlyphsIsNamedOnceAndTheTextDrawsNothing)
{
    // Each font below names the face of one that another text has made already.
    showText(blocksFont + "<text>A</text>");
    // A good font of this face is now known. The broken ones below share the face, and a lookup by
    // face alone would wrongly let them draw.
    EXPECT_THAT(nextPicture(), Shows({"WW.", "WW."}, 2));
    entity->destroy();
    // The page is 8 by 4 pixels, and "B" reaches its right and its bottom edge.
    std::string declaringItsPage(sampleFontXml);
    // The eight characters replaced are "<common " itself, put back with a declared page of 16 by
    // 4. The real page is 8 by 4, so the declaration alone makes it too small.
    declaringItsPage.replace(declaringItsPage.find("<common "), 8, R"(<common scaleW="16" scaleH="4" )");
    // One pixel short in width, one short in height, smaller than declared, and a single pixel.
    // The first two pin the limit exactly.
    const std::tuple<std::string_view, Ref<BitmapData>, std::string_view> cases[] = {
        {sampleFontXml, makeRef<BitmapData>(7, 4),
         "It is 7x4 pixels, too small for the glyphs that {} places on it, which need 8x4."},
        {sampleFontXml, makeRef<BitmapData>(8, 3),
         "It is 8x3 pixels, too small for the glyphs that {} places on it, which need 8x4."},
        {declaringItsPage, sampleFontPage(),
         "It is 8x4 pixels, too small for the glyphs that {} places on it, which need 16x4."},
        {sampleFontXml, makeRef<BitmapData>(1, 1),
         "It is 1x1 pixels, too small for the glyphs that {} places on it, which need 8x4."},
    };
    for (std::size_t index = 0; index < std::size(cases); ++index) {
        const auto& [font, page, why] = cases[index];
        // New names in each round keep a resource loaded earlier from being used again.
        const std::string fontFile = fmt::format("Small{}.fnt", index),
                          pageFile = fmt::format("Small{}.png", index);
        assets.serve(fontFile, font);
        assets.serve(pageFile, encodePng(*page));
        showText(fmt::format(R"(<fontData filename="{}"/><fontImage filename="{}"/><text>A</text>)", fontFile,
                             pageFile));
        frames(5);
        EXPECT_THAT(nextPicture(), Shows({"...", "..."}, 2)) << pageFile;
        // The refused font does not leave its face behind; the name falls back to the default.
        EXPECT_EQ(text().fontName(), "Arial") << pageFile;
        // The report names the page file and mentions the font file inside the reason. The reason
        // is a format string chosen while running, which fmt accepts through fmt::runtime.
        expectProblems(fmt::format("line 6, an entity without a name: The file {} cannot be used: {}",
                                   (assets.path / pageFile).string(),
                                   fmt::format(fmt::runtime(why), fontFile)));
        entity->destroy();
    }
}

TEST_P(TextTest, AFontInTheXmlFormIsReadPastAByteOrderMark)
{
    assets.serve("Marked.fnt", "\xEF\xBB\xBF" + std::string(sampleFontXml));
    showText(R"(<fontData filename="Marked.fnt"/><fontImage filename="Blocks.png"/><text>A</text>)");
    EXPECT_THAT(nextPicture(), Shows({"WW.", "WW."}, 2));
    // The name comes from the face inside the font, not from the file name Marked.
    EXPECT_EQ(text().fontName(), "Blocks");
}

TEST_P(TextTest, TextsOfOneFaceShareTheirFont)
{
    // The GPU form keeps its fonts in a registry by face, while the other form holds the font in
    // its text field. Returning a Ref keeps the first font alive for the comparison.
    const auto font = [this]() -> Ref<const Object> {
        if (isGpu())
            return GpuFontRegistry::instance().find("Blocks");
        return text().bitmapTextField()->font;
    };
    showText(blocksFont + "<text>A</text>");
    const auto first = font();
    // The first text is not destroyed, so both use the face at the same time.
    showText(blocksFont + "<text>B</text>");
    // Two missing fonts would compare equal, so the first must exist before the comparison means
    // anything.
    ASSERT_TRUE(first);
    EXPECT_EQ(font().get(), first.get());
}

TEST_P(TextTest, TenThousandChangesLeaveTexturesAndMemoryWhereTheyWere)
{
    for (const std::string& font : {blocksFont, std::string("<fontSize>8</fontSize>")}) {
        showText(font + sizedByText);
        // These changes fill the caches and let buffers reach their size, so that the counts taken
        // next are a steady baseline.
        changeText(300);
        const auto textures = ResourceTextureManagerG2D::textureCount();
        const auto views = ResourceTextureManagerG2D::viewCount();
        const auto heap = mallinfo2().uordblks;

        changeText(10'000);
        EXPECT_EQ(ResourceTextureManagerG2D::textureCount(), textures);
        EXPECT_EQ(ResourceTextureManagerG2D::viewCount(), views);
        // The allowance is 10 bytes a change. A single block lost per change would exceed it, as
        // the smallest one in a 64-bit glibc takes 32 bytes, 320,000 in all.
        EXPECT_LT(mallinfo2().uordblks, heap + 100'000);
        entity->destroy();
    }
}

TEST_P(TextTest, ATapOpensAnInputTextAndATapElsewhereWritesItBack)
{
    stage.setStageSize(200, 200);
    showText("<text>ab</text><type>input</type><alpha>0.5</alpha>", pointXml("position", 12, 5));
    const Ref<TextField> field = text().nativeTextField();

    tap({5, 20}, {5, 20});
    // The rest of the test types into this field, so there is no point in going on without the
    // focus.
    ASSERT_EQ(stage.focus(), field.get());
    EXPECT_EQ(field->localToGlobal({}), (Point{12, 5}));
    // The drawn text is hidden while the native field stands in its place; otherwise both would be
    // seen.
    EXPECT_EQ(text().alpha(), 0);
    stage.sendTextInput("x");
    frames(2);
    // Typing changes the field alone. The text takes it over when the field closes, and the x
    // lands in front of ab.
    EXPECT_EQ(text().text(), "ab");

    tap({150, 150}, {150, 150});
    EXPECT_FALSE(field->stage());
    EXPECT_EQ(text().text(), "xab");
    // The alpha from before the editing returns, not 1.
    EXPECT_EQ(text().alpha(), 0.5);

    // On the GPU the end of any touch counts; the pointer must not have moved.
    tap({20, 20}, {21, 20});
    EXPECT_EQ(field->hasFocus(), isGpu());
}

TEST_P(TextTest, MovingRetypingOrRemovingAnInputTextClosesItsField)
{
    // The lambdas look up text() and entity when called, so they act on the text that the current
    // round has shown.
    const std::function<void()> closers[] = {[&] { text().setRotation(1); },
                                             [&] { text().setType(TextField::DYNAMIC); },
                                             [&] { entity->destroy(); }};
    for (const auto& close : closers) {
        showText("<text>ab</text><type>input</type>");
        // The third closer destroys the entity, and the text is still read afterwards, so it needs
        // a reference of its own.
        const Ref<UITextRendererComponent> edited = &text();
        tap({1, 20}, {1, 20});
        stage.sendTextInput("x");
        close();
        frame();
        EXPECT_EQ(edited->text(), "xab");
        EXPECT_FALSE(stage.focus());

        entity->destroy();
        // A tap where the text used to be must not open the field again: after its removal the
        // text no longer listens.
        tap({1, 20}, {1, 20});
        EXPECT_FALSE(edited->nativeTextField()->stage());
    }
}

} // namespace
} // namespace dve::test

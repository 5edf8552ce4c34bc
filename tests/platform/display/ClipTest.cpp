/*
 * Loads clips from small XML documents and checks their frames, bounds, rendered pixels and error
 * messages. `decode` wraps the symbols in the document element, `render` paints the result onto a
 * clear bitmap, and `nested` generates deep or wide documents for the limits. A document names
 * "Main" as its root, so a loadable one must define a clip of that name.
 */
#include "platform/display/clip/ClipCodec.h"
#include "support/Pixels.h"

namespace dve::test {
namespace {

Ref<Clip> decode(const std::string& symbols)
{
    return decodeClip(toBytes(R"(<vclip version="1" root="Main">)" + symbols + "</vclip>"));
}

// The object's own colour transform is passed along with the scale, so that a tint on the root
// clip shows in the pixels. Whatever lies beyond 100 by 100 is cut off.
Ref<BitmapData> render(const DisplayObject& object, double scale = 1)
{
    const auto bitmap = makeRef<BitmapData>(100, 100, true, 0);
    bitmap->draw(object, {Matrix().scale(scale, scale), object.colorTransform()});
    return bitmap;
}

/// "Main" above a chain of clips, each of which places the next several times.
std::string nested(int levels, int copies)
{
    // The innermost symbol is a shape, and each level places the next. nested(2, 3) has "Main"
    // place L1 three times and L1 place the shape L2 three times, which makes 9 shapes.
    std::string symbols = fmt::format(R"(<shape name="L{}"/>)", levels);
    for (int level = 0; level < levels; ++level) {
        symbols += fmt::format(R"(<clip name="{}"><frame>)", level ? fmt::format("L{}", level) : "Main");
        for (int copy = 0; copy < copies; ++copy)
            symbols += fmt::format(R"(<place symbol="L{}"/>)", level + 1);
        symbols += "</frame></clip>";
    }
    return symbols;
}

TEST(Clip, FramesPlaceSymbolsAndNestedClipsKeepTheirOwnFrame)
{
    const Ref<Clip> clip = decode(R"(
        <clip name="Main">
          <frame><place symbol="Lamp" x="10"/><place symbol="Wedge" y="50"/></frame>
          <frame><place symbol="Lamp" x="40" scaleX="2" rotation="90" alpha="0.5"/></frame>
        </clip>
        <clip name="Lamp"><frame><place symbol="Red"/></frame><frame><place symbol="Wedge"/></frame></clip>
        <shape name="Red"><rect width="10" height="10" fill="#FF0000"/></shape>
        <shape name="Wedge"><path fill="#0000FF"><line x="20"/><line y="20"/></path></shape>)");
    EXPECT_EQ(clip->totalFrames(), 2);
    // A coordinate left out of a line counts as 0, so the wedge has the corners (0, 0), (20, 0)
    // and (0, 20). Placed at y = 50 it reaches down to 70.
    EXPECT_EQ(clip->getBounds(clip.get()), (Rectangle{0, 0, 20, 70}));
    EXPECT_EQ(render(*clip)->getPixel32(15, 5), 0xFFFF0000);

    // The lamp is moved to its second frame before its parent changes frame. The parent's second
    // frame places a lamp again, and it must still show the wedge. That wedge is stretched to 40
    // and turned by 90 degrees around x = 40, hence the ink from x = 20 to 40 and y = 0 to 40.
    Ref(clip->getChildAt(0)).as<Clip>()->gotoAndStop(2);
    // A frame number past the end stops at the last frame.
    clip->gotoAndStop(99);
    EXPECT_EQ(clip->currentFrame(), 2);
    EXPECT_EQ(inkBounds(*render(*clip)), (Rectangle{20, 0, 20, 40}));
    EXPECT_THAT(render(*clip), HasPixel(38, 2, 0x800000FF));

    // A new instance starts at frame 1, whatever was done to the lamp on the stage. A name that is
    // no symbol gives an empty Ref, even if it is a class name such as "Sprite".
    EXPECT_EQ(clip->library->instantiate("Lamp").as<Clip>()->currentFrame(), 1);
    EXPECT_FALSE(clip->library->instantiate("Red").as<Clip>());
    EXPECT_FALSE(clip->library->instantiate("Sprite"));
}

TEST(Clip, AShadowFillsItsMarginsAtAnyScale)
{
    const Ref<Clip> clip = decode(R"(
        <shape name="Box"><rect x="10" y="10" width="20" height="20" fill="#FFFFFF"/></shape>
        <clip name="Main">
          <shadow color="#FF00FF" blur="2" x="8"/><tint red="0"/>
          <frame><place symbol="Box"/></frame>
        </clip>)");
    // The shadow of the box, moved by 8 and widened by 2 on each side, spans x 16 to 40 and y 8 to
    // 32. Together with the box itself that is {10, 8, 30, 24}.
    const Rectangle covered = clip->filters().at(0).outputRect(clip->getBounds(nullptr));
    EXPECT_EQ(covered, (Rectangle{10, 8, 30, 24}));
    EXPECT_EQ(inkBounds(*render(*clip)), covered);
    EXPECT_EQ(inkBounds(*render(*clip, 2)), Matrix().scale(2, 2).transformBounds(covered));
    EXPECT_EQ(render(*clip)->getPixel32(20, 20), 0xFF00FFFF);
    // x = 33 lies past the box, in the shadow alone. The tint takes the red out of the shadow's
    // colour too.
    EXPECT_EQ(render(*clip)->getPixel32(33, 20), 0xFF0000FF);
}

TEST(Clip, ABadFileIsRefusedWithItsCause)
{
    const auto main = [](const std::string& frame) {
        return "<clip name='Main'><frame>" + frame + "</frame></clip>";
    };
    // The loop through 'Main' sits in the second frame of 'A', so later frames must be searched as
    // well. nested(12, 10) asks for 10 to the power of 12 shapes with just 120 place elements, so
    // the limit must count the parts made and not the size of the file.
    const std::pair<std::string, const char*> cases[] = {
        {"<clip", "XML"},
        {"<shape name='Main'/>", "the root 'Main' is no clip"},
        {"<clip name='Main'/>", "has no frame"},
        {main("") + "<shape name='Main'/>", "two symbols are named 'Main'"},
        {main("<script/>"), "<script> has no place in <frame>"},
        {main("<place symbol='Lost'/>"), "no symbol named 'Lost'"},
        {main("<place symbol='A'/>") + "<clip name='A'><frame/><frame><place symbol='Main'/></frame></clip>",
         "contains itself"},
        {"<shape name='A'><circle radius='NaN'/></shape>", "radius of <circle> must be a number"},
        {"<shape name='A'><rect fill='#12345G'/></shape>", "fill of <rect> must be a colour"},
        {nested(32, 1), "nested more than 32 deep"},
        {nested(5000, 1), "nested more than 32 deep"},
        {nested(12, 10), "more than 50000 parts"},
    };
    for (const auto& row : cases)
        EXPECT_THAT([&] { decode(row.first); },
                    testing::ThrowsMessage<FormatError>(testing::HasSubstr(row.second)));
    EXPECT_THROW(decodeClip({}), FormatError);
    // The deepest chain that still loads: 31 clips and the shape make 32 symbols.
    EXPECT_NO_THROW(decode(nested(31, 1)));
}

} // namespace
} // namespace dve::test

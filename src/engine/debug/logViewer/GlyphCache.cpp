/*
 * Draws text by copying a plain block of the wanted colour through the alpha mask of each
 * character. drawLineToBitmap takes the block from getFill and the masks from getGlyph, which make
 * an entry on first request and keep it for the life of the cache. One text field serves both for
 * rendering glyphs and for measuring the line height, so its text is set anew before each use.
 */
#include "engine/debug/logViewer/GlyphCache.h"

#include "foundation/Strings.h"

namespace dve {

namespace {

constexpr int glyphHeight = 16;
// A glyph's rectangle is cut out of this square, so the side must not be smaller than a glyph.
constexpr int fillSide = 128;

} // namespace

GlyphCache::GlyphCache()
{
    _textField->setTextFormat(*_textFormat);
}

int GlyphCache::drawLineToBitmap(std::string_view text, int x, int y, std::uint32_t color, BitmapData& target)
{
    const BitmapData& fill = getFill(color);
    Point pen{static_cast<double>(x), static_cast<double>(y)};
    int lineCount = 1;
    for (const char16_t code : toUtf16(text)) {
        if (code == u'\n') {
            pen = {static_cast<double>(x), pen.y + glyphHeight};
            ++lineCount;
            continue;
        }
        const Glyph& glyph = getGlyph(code);
        target.copyPixels(fill, glyph.rect, pen, {.mergeAlpha = true, .alphaMask = glyph.bitmap.get()});
        // Takes back the extra pixel that getGlyph adds: a text width of 8 makes a bitmap 9 wide
        // and moves the pen by 8.
        pen.x += glyph.rect.width - 1;
    }
    return lineCount;
}

int GlyphCache::getLineHeight()
{
    _textField->setText("HPI");
    return toInt32(_textField->textHeight());
}

const GlyphCache::Glyph& GlyphCache::getGlyph(char16_t code)
{
    Glyph& glyph = _glyphCache[code];
    if (!glyph.bitmap) {
        _textField->setText(encodeUtf8(std::u32string(1, code)));
        glyph.bitmap = makeRef<BitmapData>(toInt32(_textField->textWidth() + 1), glyphHeight, true, 0);
        glyph.bitmap->draw(*_textField);
        glyph.rect = glyph.bitmap->rect();
    }
    return glyph;
}

const BitmapData& GlyphCache::getFill(std::uint32_t color)
{
    Ref<BitmapData>& fill = _colorCache[color];
    if (!fill)
        fill = makeRef<BitmapData>(fillSide, fillSide, false, color);
    return *fill;
}

} // namespace dve

/*
 * Copies each placed glyph from the font's page into a fresh bitmap, then tints the whole bitmap
 * once.
 */
#include "platform/text/BitmapText.h"

namespace dve {

void BitmapText::update()
{
    const GlyphLayout layout =
        layOutGlyphs(font->description, text,
                     {.wrapWidth = wordWrap && fixedWidth ? width : infinity, .multiLine = multiLine});
    if (!fixedWidth) {
        width = layout.size.x;
        height = layout.size.y;
    }

    const Point size{std::max(std::ceil(width), 1.0), std::max(std::ceil(height), 1.0)};
    // Cleared first, so that an impossible size leaves null and not the picture of an earlier
    // text.
    _picture = nullptr;
    if (!BitmapData::isValidSize(size.x, size.y))
        return;
    _picture = makeRef<BitmapData>(toInt32(size.x), toInt32(size.y), true, 0);
    for (const PlacedGlyph& glyph : layout.glyphs)
        _picture->copyPixels(*font->page, glyph.source, glyph.target.topLeft(), {.mergeAlpha = true});

    // The colour 0xFF8000 gives the factors 1, 128/255 and 0.
    const auto share = [this](int shift) { return (color >> shift & 0xFF) / 255.0; };
    _picture->colorTransform({share(16), share(8), share(0)});
}

} // namespace dve

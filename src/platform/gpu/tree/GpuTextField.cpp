/*
 * Lays out its text only when something asks for the size or draws, and keeps the result until a
 * setter changes a value. A null _laidOutFont marks the layout as stale.
 */
#include "platform/gpu/tree/GpuTextField.h"

namespace dve {

void GpuTextField::describe(ClassBuilder<GpuTextField>& type)
{
    type.named("GpuTextField")
        .extends<GpuObject>()
        .property("text", &GpuTextField::text, &GpuTextField::setText)
        .property("fontName", &GpuTextField::fontName, &GpuTextField::setFontName)
        .property("fontSize", &GpuTextField::fontSize, &GpuTextField::setFontSize)
        .property("autoSize", &GpuTextField::autoSize, &GpuTextField::setAutoSize)
        .field("color", &GpuTextField::color);
}

const GlyphLayout& GpuTextField::layout() const
{
    if (_laidOutFont)
        return _layout;
    // Without a font the layout stays empty and stale, so the next call searches again and can
    // find one registered later.
    _layout = {};
    _laidOutFont = GpuFontRegistry::instance().find(_fontName);
    if (_laidOutFont) {
        const FontDescription& font = _laidOutFont->description;
        _layout = layOutGlyphs(
            font, _text, {.scale = _fontSize / font.size(), .wrapWidth = _autoSize ? infinity : _size.x});
    }
    return _layout;
}

void GpuTextField::drawContent(QuadBatch& batch, const DrawState& state) const
{
    for (const PlacedGlyph& glyph : layout().glyphs) {
        // Glyphs exist only if the font was found, so it is not null here.
        const Texture& page = *_laidOutFont->page;
        batch.add(state, page.source(),
                  {.place = glyph.target, .toSource = page.toSource(glyph.source), .tint = color});
    }
}

} // namespace dve

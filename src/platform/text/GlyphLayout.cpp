/*
 * Sets a text by cutting one line after another off its front and placing each below those before
 * it. The same walk measures a line for wrapping and places its glyphs, so both agree on the
 * width. The walk is unscaled: the wrap width is divided by the scale beforehand, and the scale is
 * applied as a line is appended.
 */
#include "platform/text/GlyphLayout.h"

#include "foundation/Strings.h"

namespace dve {

namespace {

/// Calls `visit` with each glyph of the line and its unscaled rectangle. Returns the line's width.
template <class Visitor>
double walkLine(const FontDescription& font, std::u32string_view line, Visitor visit)
{
    double pen = 0;
    double width = 0;
    char32_t previous = 0;
    for (const char32_t character : line) {
        const Glyph* glyph = font.glyph(character);
        if (!glyph)
            continue;
        // A character that the font lacks was skipped above, so kerning joins its two neighbours.
        pen += font.kerning(std::exchange(previous, character), character);
        const Rectangle place{pen + glyph->offset.x, glyph->offset.y, glyph->region.width,
                              glyph->region.height};
        visit(*glyph, place);
        pen += glyph->advance;
        // A picture may reach past the pen: an advance of 8 with a picture ending at 10 gives 10.
        width = std::max({width, pen, place.right()});
    }
    return width;
}

/// The length of the first line of the text, without the break or space that ends it.
std::size_t firstLineLength(const FontDescription& font, std::u32string_view text, double wrapWidth)
{
    const std::u32string_view paragraph = text.substr(0, text.find_first_of(U"\r\n"));
    if (wrapWidth == infinity)
        return paragraph.size();

    const auto wordEnd = [&](std::size_t from) {
        return std::min(paragraph.find(U' ', from), paragraph.size());
    };
    // Leading spaces go with the first word, so the line cannot break before it.
    std::size_t length = wordEnd(paragraph.find_first_not_of(U' '));
    while (length < paragraph.size()) {
        const std::size_t longer = wordEnd(length + 1);
        if (walkLine(font, paragraph.substr(0, longer), [](auto&&...) {}) > wrapWidth)
            break;
        length = longer;
    }
    return length;
}

void appendLine(GlyphLayout& layout, const FontDescription& font, std::u32string_view line, double scale)
{
    // The height so far is the top of this line, so it must be read before the size grows below.
    const Matrix toLayout = Matrix().scale(scale, scale).translate(0, layout.size.y);
    const double width = walkLine(font, line, [&](const Glyph& glyph, const Rectangle& place) {
        if (!place.isEmpty())
            layout.glyphs.push_back({glyph.region, toLayout.transformBounds(place)});
    });
    layout.size = {std::max(layout.size.x, width * scale), layout.size.y + font.lineHeight() * scale};
}

} // namespace

GlyphLayout layOutGlyphs(const FontDescription& font, std::string_view text, GlyphLayoutOptions options)
{
    GlyphLayout layout;
    if (!(options.scale > 0 && options.scale < infinity))
        return layout;

    const std::u32string characters = decodeUtf8(text);
    for (std::u32string_view rest = characters; !rest.empty();) {
        const std::size_t length =
            options.multiLine ? firstLineLength(font, rest, options.wrapWidth / options.scale) : rest.size();
        appendLine(layout, font, rest.substr(0, length), options.scale);
        rest.remove_prefix(length);
        // Drops the one break or space that ended the line. "a\n" therefore makes one line, and
        // "a\n\nb" three.
        rest.remove_prefix(rest.starts_with(U"\r\n") ? 2 : !rest.empty());
    }
    return layout;
}

} // namespace dve

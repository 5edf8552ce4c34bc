/*
 * Measures and paints text with a Cairo font that is opened once for its style. The glyph and the
 * rounded advance of a character are measured at its first use and then kept, and both measuring
 * and painting read them from there, so painted text fits its measured width. Painting places each
 * glyph itself by these advances.
 */
#include "platform/text/SystemFont.h"

#include "foundation/Strings.h"
#include "platform/display/raster/CairoContext.h"

#include <algorithm>
#include <unordered_map>

namespace dve {

namespace {

constexpr double largestSize = 2048;

/// Cairo refuses surrogates and non-characters, and a font that has refused once stays broken.
char32_t printable(char32_t character)
{
    if (character < U' ')
        return U' ';
    // The last test finds the final two code points of each plane, such as U+FFFE and U+1FFFF.
    const bool isReserved = (character >= 0xD800 && character <= 0xDFFF) ||
                            (character >= 0xFDD0 && character <= 0xFDEF) || (character & 0xFFFE) == 0xFFFE;
    return isReserved || character > 0x10FFFF ? U'\uFFFD' : character;
}

cairo_scaled_font_t* openFont(const SystemFont::Style& style)
{
    CairoContext context;
    cairo_select_font_face(context, encodeUtf8(decodeUtf8(style.family)).c_str(),
                           style.italic ? CAIRO_FONT_SLANT_ITALIC : CAIRO_FONT_SLANT_NORMAL,
                           style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL);
    // A NaN fails the comparison and becomes 1, as 0.5 does; 5000 becomes 2048.
    cairo_set_font_size(context, style.size >= 1 ? std::min(style.size, largestSize) : 1);

    // Text is painted into translucent bitmaps, where colour fringes for one kind of screen make no sense.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_SLIGHT);
    // Cairo leaves the metrics unrounded; `measure` and `lineHeight` round them.
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, options);
    cairo_font_options_destroy(options);
    // The context owns the font that it hands out and goes away here, so the font needs a
    // reference of its own, which `~Native` gives back.
    return cairo_scaled_font_reference(cairo_get_scaled_font(context));
}

} // namespace

struct SystemFont::Native {
    struct Character {
        unsigned long glyphIndex = 0;
        double advance = 0;
    };

    explicit Native(const Style& style) : font(openFont(style)) { cairo_scaled_font_extents(font, &extents); }
    ~Native() { cairo_scaled_font_destroy(font); }

    const Character& lookUp(char32_t code)
    {
        const auto [entry, isNew] = characters.try_emplace(code);
        if (isNew)
            entry->second = measure(printable(code));
        return entry->second;
    }

    Character measure(char32_t code) const
    {
        cairo_glyph_t* glyphs = nullptr;
        int count = 0;
        // The length -1 makes Cairo read up to the terminating zero; `printable` has already
        // turned a zero character into a space.
        cairo_scaled_font_text_to_glyphs(font, 0, 0, encodeUtf8({&code, 1}).c_str(), -1, &glyphs, &count,
                                         nullptr, nullptr, nullptr);
        cairo_text_extents_t measured{};
        cairo_scaled_font_glyph_extents(font, glyphs, count, &measured);
        // If Cairo gives no glyph, both the index and the advance are 0.
        const Character character{count > 0 ? glyphs->index : 0, roundHalfUp(measured.x_advance)};
        cairo_glyph_free(glyphs);
        return character;
    }

    cairo_scaled_font_t* font;
    cairo_font_extents_t extents{};
    std::unordered_map<char32_t, Character> characters;
};

SystemFont::SystemFont(const Style& style) : _native(std::make_unique<Native>(style))
{
}

// Defined here because the pointer can only delete `Native` where that type is complete.
SystemFont::~SystemFont() = default;

double SystemFont::lineHeight() const
{
    // An ascent of 10.2 and a descent of 3.1 give 14.
    return std::max(1.0, std::ceil(_native->extents.ascent + _native->extents.descent));
}

double SystemFont::advance(char32_t character) const
{
    return _native->lookUp(character).advance;
}

void SystemFont::paint(const Canvas& canvas, std::u32string_view line, Point corner,
                       std::uint32_t color) const
{
    // The clip in the line's own space, widened at the sides because a letter may reach outside
    // its advance.
    const Rectangle wanted = canvas.matrix.inverted().transformBounds(canvas.clip).inflated(lineHeight(), 0);
    // Cairo places glyphs on the baseline, not by their top.
    Point pen{corner.x, corner.y + roundHalfUp(_native->extents.ascent)};
    std::vector<cairo_glyph_t> glyphs;
    for (const char32_t code : line) {
        const Native::Character& character = _native->lookUp(code);
        // The extra pixel gives a character without advance, such as a combining mark, a box that
        // can meet the clip. The pen moves on for skipped characters too.
        if (wanted.intersects({pen.x, corner.y, character.advance + 1, lineHeight()}))
            glyphs.push_back({character.glyphIndex, pen.x, pen.y});
        pen.x += character.advance;
    }

    CairoContext context(canvas);
    context.setMatrix(canvas.matrix);
    context.setColor(color, canvas.alpha);
    cairo_set_scaled_font(context, _native->font);
    cairo_show_glyphs(context, glyphs.data(), static_cast<int>(glyphs.size()));
}

} // namespace dve

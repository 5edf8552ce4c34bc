/*
 * Bakes the characters of a recipe into one page of outlined glyphs and an XML description of it.
 * Each character is measured first, which fixes the size of its picture and where the pen stands
 * in it, and then drawn with the same font settings. The pictures are packed, and the description
 * is written from glyphs and positions that share one index.
 */
#include "BitmapFont.h"

#include "Packer.h"

#include <fmt/format.h>
#include <nlohmann/json.hpp>

#include <cmath>

namespace bake {
namespace {

constexpr int pageWidth = 512;

struct Style {
    std::string family;
    bool bold;
    int size;
    double outline;
    // Added to the advance of each glyph.
    double spacing;
    // From the top of a line down to its baseline.
    int base;
    int lineHeight;
    std::string characters;
};
// Reading a style throws if the recipe lacks one of these fields, as none has a default.
NLOHMANN_DEFINE_TYPE_NON_INTRUSIVE(Style, family, bold, size, outline, spacing, base, lineHeight, characters)

struct Glyph {
    char character;
    Position offset; ///< From the pen on the baseline to the picture's top left corner.
    Size size;
    int advance;
};

void selectFont(cairo_t* context, const Style& style)
{
    const auto weight = style.bold ? CAIRO_FONT_WEIGHT_BOLD : CAIRO_FONT_WEIGHT_NORMAL;
    cairo_select_font_face(context, style.family.c_str(), CAIRO_FONT_SLANT_NORMAL, weight);
    cairo_set_font_size(context, style.size);

    // Hinting would make the result depend on the desktop settings of whoever bakes.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    cairo_set_font_options(context, options);
    // cairo has copied the options into the context, so they can be released here.
    cairo_font_options_destroy(options);
}

Glyph measure(char character, const Style& style)
{
    // Only a context is needed for measuring, so the smallest picture will do.
    Image scratch({1, 1});
    selectFont(scratch.context(), style);
    cairo_text_extents_t ink;
    cairo_text_extents(scratch.context(), std::string(1, character).c_str(), &ink);
    // Left and top round down, right and bottom round up, so that no ink or outline is cut off.
    // With a bearing of 1.3, a width of 8.5 and an outline of 2, left is -1 and right is 12, which
    // makes 13 pixels.
    const int left = static_cast<int>(std::floor(ink.x_bearing - style.outline));
    const int top = static_cast<int>(std::floor(ink.y_bearing - style.outline));
    const int right = static_cast<int>(std::ceil(ink.x_bearing + ink.width + style.outline));
    const int bottom = static_cast<int>(std::ceil(ink.y_bearing + ink.height + style.outline));
    const int advance = static_cast<int>(std::lround(ink.x_advance + style.spacing));
    return {character, {left, top}, {right - left, bottom - top}, advance};
}

/// The game tints by multiplying, so the white face takes the colour and the outline stays dark.
Image draw(const Glyph& glyph, const Style& style)
{
    Image picture(glyph.size);
    cairo_t* context = picture.context();
    selectFont(context, style);
    // The pen starts at the negated offset, which moves the top left corner of the measured box to
    // 0, 0.
    cairo_move_to(context, -glyph.offset.x, -glyph.offset.y);
    cairo_text_path(context, std::string(1, glyph.character).c_str());
    cairo_set_line_join(context, CAIRO_LINE_JOIN_ROUND);
    // A stroke is centred on its path, so half of its width falls inside the glyph. Twice the
    // outline leaves the full width outside, and the fill has to come second to cover the inner
    // half. The stroke must preserve the path, or nothing would be left to fill.
    cairo_set_line_width(context, 2 * style.outline);
    cairo_set_source_rgb(context, 0.14, 0.15, 0.31);
    cairo_stroke_preserve(context);
    cairo_set_source_rgb(context, 1, 1, 1);
    cairo_fill(context);
    return picture;
}

std::string describeGlyph(const Glyph& glyph, Position at, const Style& style)
{
    // The x offset takes back the whole pixels of the outline that measure() put in front of the
    // ink. The y offset counts from the top of the line: a base of 30 and a glyph that starts 22
    // above the baseline give 8.
    return fmt::format(R"(    <char id="{}" x="{}" y="{}" width="{}" height="{}" xoffset="{}" yoffset="{}")"
                       R"( xadvance="{}" page="0" chnl="15"/>)",
                       static_cast<int>(glyph.character), at.x, at.y, glyph.size.width, glyph.size.height,
                       glyph.offset.x + static_cast<int>(style.outline), style.base + glyph.offset.y,
                       glyph.advance);
}

std::string describeFont(const std::string& face, const Style& style, const std::vector<Glyph>& glyphs,
                         const PackedSheet& page)
{
    std::vector<std::string> lines;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        lines.push_back(describeGlyph(glyphs[i], page.positions[i], style));
    }
    // The XML declaration has to be the very first text, so the literal starts without a line
    // break. The face also names the page's picture, which therefore has to be saved beside this
    // file under that name.
    return fmt::format(R"(<?xml version="1.0"?>
<font>
  <info face="{0}" size="{1}" bold="0" italic="0" unicode="1" smooth="1" padding="0,0,0,0" spacing="2,2"/>
  <common lineHeight="{2}" base="{3}" scaleW="{4}" scaleH="{5}" pages="1" packed="0"/>
  <pages>
    <page id="0" file="{0}.png"/>
  </pages>
  <chars count="{6}">
{7}
  </chars>
</font>
)",
                       face, style.size, style.lineHeight, style.base, page.image.size().width,
                       page.image.size().height, glyphs.size(), fmt::join(lines, "\n"));
}

} // namespace

void bakeBitmapFont(const nlohmann::json& recipe, const Path& stem)
{
    const auto style = recipe.get<Style>();
    std::vector<Glyph> glyphs;
    std::vector<Image> pictures;
    // Each char is taken as one whole character and its code becomes the id, so the recipe's
    // characters have to be plain ASCII.
    for (const char character : style.characters) {
        glyphs.push_back(measure(character, style));
        pictures.push_back(draw(glyphs.back(), style));
    }
    const PackedSheet page = pack(pictures, pageWidth);
    page.image.savePng(stem.string() + ".png");
    writeFile(stem.string() + ".fnt", describeFont(stem.filename().string(), style, glyphs, page));
}

} // namespace bake

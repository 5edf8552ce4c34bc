/*
 * Turns the XML of a bitmap font into tables of glyphs and kernings, refusing numbers that are out
 * of range. `parse` turns the text form away before any XML is read; the constructor then checks
 * the elements and the pages before it fills the tables. The extent of the page is gathered on the
 * way, so that an image can be checked against it later.
 */
#include "platform/text/FontDescription.h"

#include "foundation/Strings.h"
#include "platform/display/BitmapData.h"
#include "platform/display/TooSmallPicture.h"

#include <cmath>

namespace dve {

namespace {

constexpr double longest = BitmapData::maxSide;

/// An absent attribute counts as 0.
double number(const XmlNode& element, std::string_view name, double least, double most = longest)
{
    const std::string text = element.attribute(name);
    const double value = stringToNumber(text);
    // Negated so that a NaN, which fails both comparisons, is refused too.
    if (!(value >= least && value <= most))
        throw FormatError(fmt::format("A bitmap font cannot have the {} \"{}\".", name, text));
    return value;
}

char32_t character(const XmlNode& element, std::string_view name)
{
    // Some tools give the glyph for missing characters the id -1.
    return toUint32(number(element, name, -1, 0x10FFFF));
}

Glyph readGlyph(const XmlNode& element)
{
    // The region lies on the page image and so cannot start below 0, while the offsets and the
    // advance may be negative, as for a glyph that reaches back to the left of the pen.
    return {.region = {number(element, "x", 0), number(element, "y", 0), number(element, "width", 0),
                       number(element, "height", 0)},
            .offset = {number(element, "xoffset", -longest), number(element, "yoffset", -longest)},
            .advance = number(element, "xadvance", -longest)};
}

/// A count of pages, or the number of one.
double pageNumber(const XmlNode& element, std::string_view name)
{
    const double value = number(element, name, 0);
    // Without this, a declared count of 0.5 would not exceed one page and would pass.
    if (value != std::floor(value))
        throw FormatError(fmt::format("A bitmap font cannot have the {} \"{}\", which is not a whole number.",
                                      name, element.attribute(name)));
    return value;
}

/// Glyphs are cut from the one page image that is given with the font.
void requireOnePage(const XmlNode& font)
{
    // Takes the largest of the declared count, the pages listed and the highest page that a glyph
    // names. Page numbers start at 0, hence the 1 added below: a glyph on page 2 makes 3 pages,
    // even where the file declares one.
    double pages = std::max(pageNumber(font.child("common"), "pages"),
                            static_cast<double>(font.child("pages").children("page").size()));
    for (const XmlNode& element : font.child("chars").children("char"))
        pages = std::max(pages, pageNumber(element, "page") + 1);
    if (pages > 1)
        throw FormatError(fmt::format("Its glyphs lie on {} pages, and only one page is supported.", pages));
}

/// A file in the text form starts with its line "info", where the XML form starts with a tag.
bool isTextForm(std::string_view file)
{
    const std::string_view start = trimWhiteSpace(file);
    return start.starts_with("info ") || start.starts_with("info\t");
}

std::uint64_t pairKey(char32_t first, char32_t second)
{
    // Widened before the shift, which 32 bits could not hold. The order counts: "A" then "V" gives
    // 0x4100000056, "V" then "A" another key.
    return std::uint64_t{first} << 32 | second;
}

} // namespace

FontDescription::FontDescription(const XmlNode& font)
{
    const XmlNode info = font.child("info");
    const XmlNode common = font.child("common");
    const XmlNode chars = font.child("chars");
    if (!info || !common || !chars)
        throw FormatError("A bitmap font needs the elements info, common and chars.");
    requireOnePage(font);

    _face = info.attribute("face");
    _lineHeight = number(common, "lineHeight", 1);
    // A negative size only tells how the font was measured when it was made.
    _size = std::abs(number(info, "size", -longest));
    // An absent size reads as 0 and becomes the line height, which is at least 1.
    if (_size < 1)
        _size = _lineHeight;

    // Of several entries with the same id, the last one stays.
    for (const XmlNode& element : chars.children("char"))
        _glyphs[character(element, "id")] = readGlyph(element);
    _pageExtent = {number(common, "scaleW", 0), number(common, "scaleH", 0)};
    // A glyph may reach beyond the declared size: with scaleW 256, a region at x 250 that is 10
    // wide makes the extent 260.
    for (const auto& [id, glyph] : _glyphs)
        _pageExtent = {std::max(_pageExtent.x, glyph.region.right()),
                       std::max(_pageExtent.y, glyph.region.bottom())};
    for (const XmlNode& element : font.child("kernings").children("kerning"))
        _kernings[pairKey(character(element, "first"), character(element, "second"))] =
            number(element, "amount", -longest);
}

FontDescription FontDescription::parse(std::string_view file)
{
    if (isTextForm(file))
        throw FormatError("It is a bitmap font in the text form, and only the XML form is read.");
    return FontDescription(XmlNode::parse(file));
}

std::optional<std::string> FontDescription::tooSmallPageMessage(Point size, std::string_view glyphs) const
{
    return tooSmallPictureMessage(size, _pageExtent, glyphs);
}

const Glyph* FontDescription::glyph(char32_t character) const
{
    // The pointer leads into this object's own table, so it must not outlive the description.
    const auto found = _glyphs.find(character);
    return found == _glyphs.end() ? nullptr : &found->second;
}

double FontDescription::kerning(char32_t first, char32_t second) const
{
    const auto found = _kernings.find(pairKey(first, second));
    return found == _kernings.end() ? 0 : found->second;
}

} // namespace dve

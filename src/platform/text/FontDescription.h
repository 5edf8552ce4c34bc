#pragma once

#include "foundation/markup/XmlNode.h"

#include <unordered_map>

namespace dve {

/// One character of a bitmap font.
struct Glyph {
    /// Where its picture lies on the page image.
    Rectangle region;
    /// From the pen, which is at the top of the line, to the picture's top-left corner.
    Point offset;
    /// How far the pen moves on.
    double advance = 0;
};

/// The glyphs and metrics of a bitmap font with one page image, as an XML ".fnt" file gives them.
class FontDescription {
public:
    /// Reads the file's root element; a `FormatError` if it is no font, its numbers make no sense, or its
    /// glyphs lie on more than one page.
    explicit FontDescription(const XmlNode& font);
    /// Reads a whole ".fnt" file; a `FormatError` also if it is in the text form.
    static FontDescription parse(std::string_view file);

    const std::string& face() const { return _face; }
    /// The size at which glyphs are drawn unscaled.
    double size() const { return _size; }
    double lineHeight() const { return _lineHeight; }
    /// What to say of a page image of `size` pixels that is smaller than the file declares or cannot hold
    /// every glyph: "is 1x1 pixels, too small for GLYPHS, which need 512x64". Nothing if it will do.
    std::optional<std::string> tooSmallPageMessage(Point size, std::string_view glyphs) const;

    /// Null for a character that the font lacks.
    const Glyph* glyph(char32_t character) const;
    /// What the pen moves by between the two characters, beyond the first one's advance.
    double kerning(char32_t first, char32_t second) const;

private:
    std::string _face;
    double _size;
    double _lineHeight;
    Point _pageExtent;
    std::unordered_map<char32_t, Glyph> _glyphs;
    std::unordered_map<std::uint64_t, double> _kernings;
};

} // namespace dve

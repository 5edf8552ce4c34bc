#pragma once

#include "platform/text/FontDescription.h"

namespace dve {

struct PlacedGlyph {
    /// On the font's page image.
    Rectangle source;
    /// In the laid-out text, whose top-left corner is the origin.
    Rectangle target;
};

/// A text set in a bitmap font, flush left.
struct GlyphLayout {
    /// Only those that have a picture.
    std::vector<PlacedGlyph> glyphs;
    /// The widest line by the height of all lines; zero for the empty text.
    Point size;
};

struct GlyphLayoutOptions {
    double scale = 1;
    /// A line that would grow wider breaks at its last space. A single word is never broken.
    double wrapWidth = infinity;
    /// Whether line breaks and wrapping start new lines at all.
    bool multiLine = true;
};

/// Characters that the font lacks are left out.
GlyphLayout layOutGlyphs(const FontDescription& font, std::string_view text, GlyphLayoutOptions options = {});

} // namespace dve

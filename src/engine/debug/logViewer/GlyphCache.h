#pragma once

#include "platform/display/BitmapData.h"
#include "platform/text/TextField.h"

#include <unordered_map>

namespace dve {

/// Paints monospaced text into a bitmap in any colour, rendering each character only once.
///
/// The font is opened by the first drawing or measuring, not by the constructor.
class GlyphCache {
public:
    GlyphCache();

    /// Gives the number of lines that the text covers. What falls outside the target is cut off.
    int drawLineToBitmap(std::string_view text, int x, int y, std::uint32_t color, BitmapData& target);
    int getLineHeight();

private:
    struct Glyph {
        Rectangle rect;
        /// Only its alpha counts: it is the mask through which a colour is copied.
        Ref<BitmapData> bitmap;
    };

    const Glyph& getGlyph(char16_t code);
    const BitmapData& getFill(std::uint32_t color);

    Ref<TextFormat> _textFormat = makeRef<TextFormat>(TextFormat::monospacedFont, 13, 0xDDDDDD);
    Ref<TextField> _textField = makeRef<TextField>();
    std::unordered_map<char16_t, Glyph> _glyphCache;
    std::unordered_map<std::uint32_t, Ref<BitmapData>> _colorCache;
};

} // namespace dve

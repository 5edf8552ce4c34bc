#pragma once

#include "platform/display/BitmapData.h"
#include "platform/text/GlyphLayout.h"

namespace dve {

/// A bitmap font whose page image is in memory, for text that is painted without the GPU.
class BitmapFont final : public Object {
public:
    BitmapFont(FontDescription description, Ref<const BitmapData> page)
        : description(std::move(description)), page(std::move(page))
    {
    }

    const FontDescription description;
    const Ref<const BitmapData> page;
};

/// Paints a text in a bitmap font into a bitmap of its own. Changes show after `update`.
class BitmapText final : public Object {
public:
    explicit BitmapText(Ref<const BitmapFont> font) : font(std::move(font)) {}

    /// Lays the text out and paints it into a new bitmap.
    void update();
    /// At least one pixel; null before the first update, and for a size that no bitmap can have.
    const Ref<BitmapData>& bitmapData() const { return _picture; }

    Ref<const BitmapFont> font;
    std::string text;
    /// Multiplies the page's colours.
    std::uint32_t color = 0xFFFFFF;
    /// When on, `width` and `height` are the box that cuts the text off. When off, an update sets them to
    /// the text's size.
    bool fixedWidth = false;
    /// Wraps at `width`, in a text that is multi-line and of fixed width.
    bool wordWrap = false;
    bool multiLine = false;
    double width = 0;
    double height = 0;

private:
    Ref<BitmapData> _picture;
};

} // namespace dve

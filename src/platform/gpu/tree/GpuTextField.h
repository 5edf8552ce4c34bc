#pragma once

#include "platform/gpu/texture/GpuFont.h"
#include "platform/gpu/tree/GpuObject.h"
#include "platform/text/GlyphLayout.h"

namespace dve {

/// A text in a registered bitmap font, set from the top left. It shows nothing while no font has its name.
class GpuTextField final : public GpuObject {
    DVE_CLASS(GpuTextField)

public:
    GpuTextField(Point size, std::string text, std::string fontName, double fontSize, std::uint32_t color)
        : color(color), _size(size), _text(std::move(text)), _fontName(std::move(fontName)),
          _fontSize(fontSize)
    {
    }

    const std::string& text() const { return _text; }
    void setText(std::string text) { change(_text, std::move(text)); }
    const std::string& fontName() const { return _fontName; }
    void setFontName(std::string name) { change(_fontName, std::move(name)); }
    double fontSize() const { return _fontSize; }
    void setFontSize(double size) { change(_fontSize, size); }

    /// Whether the field takes the size of its text. If not, lines wrap at its width; nothing is cut off.
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool autoSize) { change(_autoSize, autoSize); }
    Point size() const { return _autoSize ? layout().size : _size; }
    void setSize(Point size) { change(_size, size); }

    Rectangle localBounds() const override { return {0, 0, size().x, size().y}; }

    /// 0xRRGGBB, multiplied into the glyphs.
    std::uint32_t color;

private:
    template <class T>
    void change(T& setting, T value)
    {
        if (setting != value)
            _laidOutFont = nullptr;
        setting = std::move(value);
    }

    const GlyphLayout& layout() const;
    void drawContent(QuadBatch& batch, const DrawState& state) const override;

    Point _size;
    std::string _text;
    std::string _fontName;
    double _fontSize;
    bool _autoSize = false;

    /// Null while the layout is stale.
    mutable Ref<GpuFont> _laidOutFont;
    mutable GlyphLayout _layout;
};

} // namespace dve

#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/text/TextFormat.h"
#include "platform/text/TextLines.h"

namespace dve {

/// Shows a text in a system font and, as an input field, lets the user edit it.
///
/// Indices count code points. Each edit by the user dispatches `Event::CHANGE`; setting the text does not.
class TextField : public InteractiveObject {
    DVE_CLASS(TextField)

public:
    static inline const Name DYNAMIC{"dynamic"};
    static inline const Name INPUT{"input"};

    std::string text() const;
    /// Leaves the selection where it is, as far as the new text reaches.
    void setText(std::string_view text);
    int length() const { return static_cast<int>(_text.size()); }

    /// One format serves the whole text, present and future.
    void setTextFormat(const TextFormat& format);
    std::uint32_t textColor() const { return _textColor; }
    void setTextColor(std::uint32_t color) { setShown(_textColor, color); }

    /// `DYNAMIC` or `INPUT`.
    Name type() const { return _type; }
    void setType(Name type) { setShown(_type, type); }
    bool border() const { return _border; }
    void setBorder(bool border) { setLaidOut(_border, border); }
    std::uint32_t borderColor() const { return _borderColor; }
    void setBorderColor(std::uint32_t color) { setShown(_borderColor, color); }
    bool wordWrap() const { return _wordWrap; }
    void setWordWrap(bool wrap) { setLaidOut(_wordWrap, wrap); }
    /// Whether the field fits itself to its text from its top left corner; with word wrap, only in height.
    bool autoSize() const { return _autoSize; }
    void setAutoSize(bool fits) { setLaidOut(_autoSize, fits); }

    /// These size the field's box; the text is not scaled.
    void setWidth(double width) override { setLaidOut(_box.x, width > 0 ? width : 0); }
    void setHeight(double height) override { setLaidOut(_box.y, height > 0 ? height : 0); }

    /// The size of the text itself, without the field's margins.
    double textWidth() const { return layout().size().x; }
    double textHeight() const { return layout().size().y; }
    double lineHeight() const { return font().lineHeight(); }

    int caretIndex() const { return _caret; }
    int selectionBeginIndex() const { return std::min(_anchor, _caret); }
    int selectionEndIndex() const { return std::max(_anchor, _caret); }
    /// Both are brought into range.
    void setSelection(int anchor, int caret);
    /// Where a press at a point of the field's own space puts the caret.
    int getCharIndexAtPoint(Point point) const { return layout().indexAt(point - textOrigin()); }

    bool acceptsText() const override { return _type == INPUT; }
    Rectangle contentBounds() const override;
    void paintContent(const Canvas& canvas) const override;

    /// Whether Enter starts a new line.
    bool multiline = false;
    /// Whether the pointer places the caret and selects.
    bool selectable = true;
    /// The characters that the user may type or, after a leading "^", may not. None allows all.
    Text restrict;

protected:
    std::uint64_t sourceRevision() const override;
    void handleKeyDown(const KeyboardEvent& event) override;
    void handleText(std::string_view text) override;
    void handlePress(Point point) override;
    void handleDrag(Point point) override;

private:
    template <class T>
    void setLaidOut(T& field, std::type_identity_t<T> value)
    {
        if (setShown(field, std::move(value)))
            _layout.reset();
    }

    const SystemFont& font() const;
    const TextLines& layout() const;
    Point margin() const;
    Point textOrigin() const;
    bool isEditing() const { return acceptsText() && hasFocus(); }
    bool isHighlighted() const;

    std::optional<int> caretAfterKey(const KeyboardEvent& event) const;
    void erase(int direction);
    void replaceSelection(std::u32string_view replacement);
    void scrollToCaret();

    void paintSelection(const Canvas& canvas) const;
    void paintText(const Canvas& canvas) const;
    void paintFrame(const Canvas& canvas, double thickness, std::uint32_t color) const;

    std::u32string _text;
    SystemFont::Style _style;
    std::uint32_t _textColor = 0x000000;
    std::uint32_t _borderColor = 0x000000;
    Name _type = DYNAMIC;
    Point _box{100, 100};
    bool _border = false;
    bool _wordWrap = false;
    bool _autoSize = false;
    int _anchor = 0;
    int _caret = 0;
    Point _scroll;
    mutable std::optional<SystemFont> _font;
    mutable std::optional<TextLines> _layout;
};

} // namespace dve

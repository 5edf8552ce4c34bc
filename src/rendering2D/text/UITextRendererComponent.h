#pragma once

#include "platform/input/MouseEvent.h"
#include "platform/text/BitmapText.h"
#include "platform/text/TextField.h"
#include "rendering2D/renderers/BitmapRenderer.h"
#include "rendering2D/text/ITextRenderer.h"

namespace dve {

/// Shows a text: in a bitmap font when it has both of that font's files, and else in a system font.
///
/// The picture is never stretched. With the `type` "input", a tap opens a text field over it for editing.
class UITextRendererComponent : public BitmapRenderer, public ITextRenderer {
    DVE_CLASS(UITextRendererComponent)

public:
    /// Whether the text is set in a bitmap font.
    bool isComposedTextData() const { return _fontImage && _fontData; }
    ImageResource* fontImage() const final { return _fontImage.get(); }
    void setFontImage(Ref<ImageResource> image) final { setFontFiles(_fontData, std::move(image)); }
    DataResource* fontData() const final { return _fontData.get(); }
    void setFontData(Ref<DataResource> data) final { setFontFiles(std::move(data), _fontImage); }

    std::uint32_t fontColor() const override { return textFormatter->color; }
    void setFontColor(std::uint32_t color) override;
    bool fontBold() const { return textFormatter->bold; }
    void setFontBold(bool bold) { changeFormat(textFormatter->bold, bold); }
    bool fontItalic() const { return textFormatter->italic; }
    void setFontItalic(bool italic) { changeFormat(textFormatter->italic, italic); }
    /// Without its fraction.
    double fontSize() const override { return std::trunc(textFormatter->size); }
    void setFontSize(double size) override { changeFormat(textFormatter->size, size); }
    /// A bitmap font replaces it by its face.
    virtual const std::string& fontName() const { return textFormatter->font; }
    virtual void setFontName(const std::string& name) { changeFormat(textFormatter->font, name); }

    const Text& text() const { return _text; }
    /// None becomes the empty text, which keeps the size of the text before it.
    virtual void setText(Text text);
    void setSize(std::optional<Point> size) override;
    /// Any scale becomes (1, 1) while `autoResize` is on.
    void setScale(Point scale) override;
    /// `TextField::DYNAMIC` or `TextField::INPUT`.
    Name type() const { return _nativeField->type(); }
    virtual void setType(Name type);
    bool wordWrap() const { return _nativeField->wordWrap(); }
    void setWordWrap(bool wrap);
    /// Whether `size`, and what `sizeProperty` leads to, follow the text.
    bool autoResize() const { return _autoResize; }
    virtual void setAutoResize(bool autoResize);

    /// Measures and paints a system font, and is the field in which the user edits.
    TextField* nativeTextField() const { return _nativeField.get(); }
    /// Null until a bitmap font has been built.
    BitmapText* bitmapTextField() const { return _bitmapText.get(); }

    void onFrame(double deltaTime) override;

    /// What the font properties read and write. Never null.
    Ref<TextFormat> textFormatter = makeRef<TextFormat>("Arial", 30, 0xFFFFFF);

protected:
    void onAdd() override;
    void onRemove() override;
    Matrix computeTransform() const override { return placement(_registrationPoint); }

    /// Measures and paints, as far as the flags ask for it.
    virtual void updateTextImage();
    /// Measures the text, or without `autoResize` gives it its box.
    virtual void updateFontSize();
    /// Clears both flags, unless the text has to wait for its font or for room.
    virtual void paintTextToBitmap(bool reuseBitmap = true);
    /// Makes what sets the text in the bitmap font, once that can be done.
    virtual void buildFontObject();
    /// Either file of the bitmap font has new content.
    virtual void onFontUpdated();
    virtual Point getLocalPointOfStage(Point stagePoint) const;

    /// Opens the field for a tap on the text, and closes it for one elsewhere.
    void toggleInputDisplay(Point stagePoint);

    bool areFontFilesLoaded() const;
    /// Needs loaded files. A malformed description gives none, and is reported once.
    std::optional<FontDescription> readFontDescription();
    /// Whether the page holds the font's glyphs. One that does not is said once, and the font is then given
    /// up as a malformed one is; without a page it is given up unsaid, since whatever failed it said so. Each
    /// text asks this of its own page before it takes a font of the same face that another text made.
    bool pageHoldsGlyphs(const FontDescription& font, const BitmapData* page);
    /// `size` times `scale`.
    Point boxSize() const;
    /// Makes it the size of the renderer and of its entity.
    void adoptMeasuredSize(Point size);

    /// The picture has to be painted again.
    bool _textDirty = true;
    /// The text has to be measured again.
    bool _textSizeDirty = true;

private:
    template <class T>
    void changeFormat(T& setting, const T& value)
    {
        if (setting == value)
            return;
        setting = value;
        applyFormat();
        invalidateLayout();
    }

    void applyFormat() { _nativeField->setTextFormat(*textFormatter); }
    void invalidateLayout() { _textDirty = _textSizeDirty = true; }

    void setFontFiles(Ref<DataResource> data, Ref<ImageResource> image);
    void listenToFontFiles(bool listens);
    void onResourceUpdated();
    void dropPicture();

    void sizeNativeField();
    void updateBitmapText();
    bool needsPlaceholder() const;
    void showPlaceholder();
    Ref<BitmapData> paintNativeField(bool reuseBitmap);

    void listenForInput(bool listens);
    void onStageMouseDown(MouseEvent& event) { _pressPoint = {event.stageX, event.stageY}; }
    void onStageMouseUp(MouseEvent& event);
    void showInputField(Point localPoint);
    void hideInputField();
    void inputChanged();
    void widenInputField(double extra);

    Text _text;
    Ref<DataResource> _fontData;
    Ref<ImageResource> _fontImage;
    Ref<TextField> _nativeField = makeRef<TextField>();
    Ref<BitmapText> _bitmapText;
    Weak<BitmapData> _placeholder;
    bool _autoResize = true;
    bool _isFontMalformed = false;

    /// Whether the native field is on the stage.
    bool _inputEnabled = false;
    double _previousAlpha = 0;
    Point _pressPoint;
};

} // namespace dve

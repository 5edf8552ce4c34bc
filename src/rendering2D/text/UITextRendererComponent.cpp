/*
 * Turns a text into a bitmap, either by drawing a native text field or, when isComposedTextData()
 * holds, by composing the glyphs of a bitmap font. Setters mostly mark the size or the picture as
 * dirty; onFrame() then measures first and paints second, since the picture is made in the
 * measured size. With auto resize the measured size becomes the renderer's own and is passed on to
 * the entity. While font files are still loading, the dirty marks stay and each frame tries again.
 */
#include "rendering2D/text/UITextRendererComponent.h"

#include "foundation/Runtime.h"
#include "rendering2D/WholePixels.h"

#include <map>

namespace dve {

namespace {

/// The bitmap fonts that all text renderers of the display list share.
struct BitmapFonts {
    // The first font built under a face serves later texts of that face too, until onFontUpdated()
    // erases it.
    std::map<std::string, Ref<const BitmapFont>> byFace;
};

} // namespace

void UITextRendererComponent::describe(ClassBuilder<UITextRendererComponent>& type)
{
    using Self = UITextRendererComponent;
    type.named("com.dorvik.rendering2D.UITextRendererComponent")
        .extends<BitmapRenderer>()
        .implements<ITextRenderer>()
        .property(
            "textFormatter", [](Self& renderer) { return renderer.textFormatter; },
            [](Self& renderer, Ref<TextFormat> format) {
                // The format is used without a null check elsewhere, so null leaves the old one in
                // place.
                if (format)
                    renderer.textFormatter = std::move(format);
            })
        .editorIgnore()
        .property("isComposedTextData", &Self::isComposedTextData)
        .property("fontImage", &Self::fontImage, &Self::setFontImage)
        .property("fontData", &Self::fontData, &Self::setFontData)
        .property("fontColor", &Self::fontColor, &Self::setFontColor)
        .property("fontBold", &Self::fontBold, &Self::setFontBold)
        .property("fontItalic", &Self::fontItalic, &Self::setFontItalic)
        .property("fontSize", &Self::fontSize, &Self::setFontSize)
        .property("fontName", &Self::fontName, &Self::setFontName)
        .property("text", &Self::text, &Self::setText)
        .property("type", &Self::type, &Self::setType)
        .property("wordWrap", &Self::wordWrap, &Self::setWordWrap)
        .property("autoResize", &Self::autoResize, &Self::setAutoResize)
        .property("nativeTextField", &Self::nativeTextField)
        .property("bitmapTextField", [](Self& renderer) -> Object* { return renderer.bitmapTextField(); });
}

void UITextRendererComponent::setFontColor(std::uint32_t color)
{
    change(textFormatter->color, color, _textDirty);
    applyFormat();
}

void UITextRendererComponent::setText(Text text)
{
    // An empty text marks just the picture as dirty here, not the layout, and skips the comparison
    // with the old text.
    if (text.empty()) {
        text = Name();
        _textDirty = true;
    } else if (text == _text) {
        return;
    } else {
        invalidateLayout();
    }
    _text = std::move(text);
    _nativeField->setText(_text.str());
    applyFormat();
}

void UITextRendererComponent::setSize(std::optional<Point> size)
{
    if (size != _size) {
        _textDirty = true;
        // With auto resize the size is measured from the text, so a size set from outside calls
        // for no measuring. The mark is or-ed in to keep one that is already pending.
        _textSizeDirty |= !_autoResize;
    }
    BitmapRenderer::setSize(size);
}

void UITextRendererComponent::setScale(Point scale)
{
    if (scale == _scale)
        return;
    invalidateLayout();
    // Auto resize holds the scale at 1, because boxSize() multiplies the size by it and the
    // measured size would be scaled.
    BitmapRenderer::setScale(_autoResize ? Point{1, 1} : scale);
}

void UITextRendererComponent::setWordWrap(bool wrap)
{
    if (wrap == wordWrap())
        return;
    _nativeField->setWordWrap(wrap);
    invalidateLayout();
}

void UITextRendererComponent::setAutoResize(bool autoResize)
{
    _autoResize = autoResize;
    invalidateLayout();
}

void UITextRendererComponent::onAdd()
{
    listenToFontFiles(true);
    listenForInput(type() == TextField::INPUT);
    _nativeField->multiline = wordWrap();
    _nativeField->setAutoSize(true);
    applyFormat();
    // Measures before painting: without a size paintTextToBitmap() would show just the
    // placeholder.
    updateFontSize();
    paintTextToBitmap();
    BitmapRenderer::onAdd();
}

void UITextRendererComponent::onRemove()
{
    hideInputField();
    listenForInput(false);
    listenToFontFiles(false);
    BitmapRenderer::onRemove();
    dropPicture();
}

void UITextRendererComponent::onFrame(double deltaTime)
{
    updateTextImage();
    BitmapRenderer::onFrame(deltaTime);
}

void UITextRendererComponent::updateTextImage()
{
    if (_transformDirty)
        hideInputField();
    if (_textSizeDirty)
        updateFontSize();
    if (_textDirty)
        paintTextToBitmap();
    if (_inputEnabled)
        setAlpha(0);
}

void UITextRendererComponent::setFontFiles(Ref<DataResource> data, Ref<ImageResource> image)
{
    // Must come before the new files are stored, as it finds the files to leave through the
    // fields.
    listenToFontFiles(false);
    _fontData = std::move(data);
    _fontImage = std::move(image);
    listenToFontFiles(true);
    _isFontMalformed = false;
    dropPicture();
}

void UITextRendererComponent::listenToFontFiles(bool listens)
{
    const EventListener listener(this, &UITextRendererComponent::onResourceUpdated);
    for (Resource* file : std::initializer_list<Resource*>{fontData(), fontImage()}) {
        if (file && listens)
            file->addEventListener(ResourceEvent::UPDATED_EVENT, listener);
        else if (file)
            file->removeEventListener(ResourceEvent::UPDATED_EVENT, listener);
    }
}

void UITextRendererComponent::onResourceUpdated()
{
    // New content gets another attempt at parsing, which the flag would prevent.
    _isFontMalformed = false;
    onFontUpdated();
    if (const Ref<IEntity> entity = owner())
        entity->reset();
}

void UITextRendererComponent::onFontUpdated()
{
    // Checked before dropPicture(), which clears `_bitmapText`. The entry must go, or
    // buildFontObject() would find the old font under the face again.
    if (_bitmapText)
        Runtime::get<BitmapFonts>().byFace.erase(fontName());
    dropPicture();
    updateTextImage();
}

void UITextRendererComponent::dropPicture()
{
    _bitmapText = nullptr;
    originalBitmapData = nullptr;
    bitmap->setBitmapData(nullptr);
    invalidateLayout();
}

bool UITextRendererComponent::areFontFilesLoaded() const
{
    // isComposedTextData() stands first because the two files are followed after it without a null
    // check.
    return isComposedTextData() && _fontImage->isLoaded() && _fontData->isLoaded() && _fontData->data();
}

std::optional<FontDescription> UITextRendererComponent::readFontDescription()
{
    // The flag keeps a broken file from being parsed again on each frame, as the text stays dirty.
    if (_isFontMalformed)
        return std::nullopt;
    try {
        return FontDescription::parse(_fontData->data()->toString());
    } catch (const FormatError& error) {
        _isFontMalformed = true;
        // Every text of the font meets the fault, and the file says it once.
        _fontData->reportUnusable(error.what());
        return std::nullopt;
    }
}

bool UITextRendererComponent::pageHoldsGlyphs(const FontDescription& font, const BitmapData* page)
{
    const auto shortfall =
        page ? font.tooSmallPageMessage(page->rect().size(),
                                        fmt::format("the glyphs that {} places on it", _fontData->filename()))
             : std::nullopt;
    if (page && !shortfall)
        return true;
    _isFontMalformed = true;
    if (shortfall)
        _fontImage->reportUnusable(fmt::format("It {}.", *shortfall));
    return false;
}

void UITextRendererComponent::buildFontObject()
{
    // Called before each measuring and painting, so it ends at once when the font exists or cannot
    // be built yet.
    if (_bitmapText || !areFontFilesLoaded() || !_fontImage->bitmapData())
        return;
    const BitmapData& page = *_fontImage->bitmapData();
    const auto description = readFontDescription();
    if (!description || !pageHoldsGlyphs(*description, &page))
        return;
    auto& fonts = Runtime::get<BitmapFonts>().byFace;
    auto font = fonts.find(description->face());
    // A copy of the page, because the resource disposes its pixels when it is updated or unloaded.
    if (font == fonts.end())
        font = fonts.emplace(description->face(), makeRef<BitmapFont>(*description, page.clone())).first;
    _bitmapText = makeRef<BitmapText>(font->second);
    setFontName(description->face());
}

Point UITextRendererComponent::boxSize() const
{
    const Point size = _size.value_or(Point());
    // A size of 100x20 with a scale of (2, 1) gives 200x20; without a size it is 0x0.
    return {size.x * _scale.x, size.y * _scale.y};
}

void UITextRendererComponent::updateFontSize()
{
    buildFontObject();
    if (!isComposedTextData()) {
        // Sized twice: first to the present box, so wrapped text is measured at its width, then to
        // the size just measured.
        sizeNativeField();
        if (_autoResize) {
            adoptMeasuredSize(_nativeField->contentBounds().size());
            sizeNativeField();
        }
    } else if (_bitmapText && _autoResize) {
        updateBitmapText();
        adoptMeasuredSize({_bitmapText->width, _bitmapText->height});
    }
}

void UITextRendererComponent::adoptMeasuredSize(Point size)
{
    // Stored before the entity is told: if the entity passes the value back to setSize(), it
    // equals `_size` and marks nothing.
    change(_size, size, _transformDirty);
    if (const Ref<IEntity> entity = owner(); entity && sizeProperty && !sizeProperty->property().empty())
        entity->setProperty(sizeProperty, toValue(size));
}

void UITextRendererComponent::sizeNativeField()
{
    _nativeField->setWidth(boxSize().x);
    _nativeField->setHeight(boxSize().y);
}

void UITextRendererComponent::updateBitmapText()
{
    BitmapText& setter = *_bitmapText;
    setter.text = _text.str();
    setter.color = textFormatter->color;
    setter.fixedWidth = !_autoResize;
    setter.wordWrap = setter.multiLine = wordWrap();
    // With auto resize these are just starting values; updateFontSize() reads the measured ones
    // back after update().
    setter.width = boxSize().x;
    setter.height = boxSize().y;
    setter.update();
}

void UITextRendererComponent::paintTextToBitmap(bool reuseBitmap)
{
    // This return and the one for a missing font leave the dirty marks set, so the next frame
    // tries again.
    if (needsPlaceholder())
        return showPlaceholder();
    buildFontObject();
    if (isComposedTextData() && !_bitmapText)
        return;

    if (_bitmapText)
        updateBitmapText();
    Ref<BitmapData> picture = _bitmapText ? _bitmapText->bitmapData() : paintNativeField(reuseBitmap);
    // Before the picture is shown: that may pull a new size, which must not be lost.
    _textDirty = _textSizeDirty = false;
    setBitmapData(std::move(picture));
}

bool UITextRendererComponent::needsPlaceholder() const
{
    if (!_size)
        return true;
    // Covers the size before and after scaling: 10x10 at a scale of 0.05 is 0.5 pixels and gets
    // the placeholder. A negative size does not, and goes on to painting.
    const double least = std::min({_size->x, _size->y, boxSize().x, boxSize().y});
    return least >= 0 && least < 1;
}

void UITextRendererComponent::showPlaceholder()
{
    const bool isWaitingForFont = isComposedTextData() && !_bitmapText;
    // As the text stays dirty, this is reached on each frame, so a placeholder already on show is
    // kept instead of a new bitmap being made.
    if (isWaitingForFont || (_placeholder && _placeholder == originalBitmapData.get()))
        return;
    const auto placeholder = makeRef<BitmapData>(150, 50, true, 0xFFFFFFFF);
    _placeholder = placeholder;
    setBitmapData(placeholder);
}

Ref<BitmapData> UITextRendererComponent::paintNativeField(bool reuseBitmap)
{
    const Point size = wholePixels(boxSize());
    if (!BitmapData::isValidSize(size.x, size.y))
        return nullptr;
    Ref<BitmapData> picture = originalBitmapData;
    // The old bitmap is taken over only in the same size and for a text that is not empty. It is
    // cleared first, since drawing goes on top of what is there.
    if (reuseBitmap && picture && picture->rect().size() == size && !_textSizeDirty && !_text.empty())
        picture->fillRect(picture->rect(), 0);
    else
        picture = makeRef<BitmapData>(toInt32(size.x), toInt32(size.y), true, 0);
    picture->draw(*_nativeField);
    return picture;
}

} // namespace dve

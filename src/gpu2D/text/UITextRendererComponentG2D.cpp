/*
 * Shows a text in one of two ways. A system font is painted into a bitmap by the base class, and
 * comes through `setBitmapData` and `createG2DObject` to the GPU as a texture. A bitmap font gets
 * a glyph field, which `buildFontObject` makes once the context, the font files and a font name
 * are there. While that field exists, the getters for colour, size and font name read from it, and
 * the setters write to the base and to the field, so that the two agree. An input text also
 * listens to the kit's touches.
 */
#include "gpu2D/text/UITextRendererComponentG2D.h"

#include "gpu2D/ResourceTextureManagerG2D.h"
#include "platform/gpu/GpuSystem.h"

namespace dve {

void UITextRendererComponentG2D::describe(ClassBuilder<UITextRendererComponentG2D>& type)
{
    type.named("com.dorvik.gpu2D.UITextRendererComponentG2D").extends<UITextRendererComponent>();
}

bool UITextRendererComponentG2D::pointOccupied(Point worldPoint, const ObjectType* mask)
{
    return gpuObject && UITextRendererComponent::pointOccupied(worldPoint, mask);
}

void UITextRendererComponentG2D::setBitmapData(Ref<BitmapData> data)
{
    originalBitmapData = data;
    bitmap->setBitmapData(std::move(data));
    // Set before the build, because `createG2DObject` makes a texture only if the image data is
    // dirty.
    _imageDataDirty = _transformDirty = true;
    buildG2DObject();
}

std::uint32_t UITextRendererComponentG2D::fontColor() const
{
    return glyphField() ? glyphField()->color : UITextRendererComponent::fontColor();
}

void UITextRendererComponentG2D::setFontColor(std::uint32_t color)
{
    UITextRendererComponent::setFontColor(color);
    if (GpuTextField* field = glyphField())
        field->color = color;
}

double UITextRendererComponentG2D::fontSize() const
{
    return glyphField() ? glyphField()->fontSize() : UITextRendererComponent::fontSize();
}

void UITextRendererComponentG2D::setFontSize(double size)
{
    UITextRendererComponent::setFontSize(size);
    if (GpuTextField* field = glyphField())
        field->setFontSize(size);
}

const std::string& UITextRendererComponentG2D::fontName() const
{
    return glyphField() ? glyphField()->fontName() : UITextRendererComponent::fontName();
}

void UITextRendererComponentG2D::setFontName(const std::string& name)
{
    UITextRendererComponent::setFontName(name);
    if (GpuTextField* field = glyphField())
        field->setFontName(name);
}

void UITextRendererComponentG2D::setText(Text newText)
{
    UITextRendererComponent::setText(std::move(newText));
    // Compares with the text as the base now holds it; an equal one leaves the glyphs alone.
    if (GpuTextField* field = glyphField(); field && field->text() != text().str())
        field->setText(text().str());
}

void UITextRendererComponentG2D::setAutoResize(bool autoResize)
{
    UITextRendererComponent::setAutoResize(autoResize);
    if (GpuTextField* field = glyphField())
        field->setAutoSize(autoResize);
}

void UITextRendererComponentG2D::setType(Name type)
{
    UITextRendererComponent::setType(type);
    listenToTouches(type == TextField::INPUT);
}

void UITextRendererComponentG2D::onRemove()
{
    UITextRendererComponent::onRemove();
    // Otherwise the kit would go on calling a component that has been removed.
    listenToTouches(false);
}

bool UITextRendererComponentG2D::createG2DObject()
{
    // Repeated at each build, since a type that was set before there was a kit had nothing to
    // listen to.
    listenToTouches(type() == TextField::INPUT);
    // The order of the conditions matters: for a bitmap font the flag is not read and stays set,
    // so the image is still uploaded if the text later goes back to a system font.
    if (!isComposedTextData() && std::exchange(_imageDataDirty, false))
        showTexture(ResourceTextureManagerG2D::getTextureForBitmapData(originalBitmapData));
    return true;
}

void UITextRendererComponentG2D::updateTextImage()
{
    if (!isComposedTextData())
        return UITextRendererComponent::updateTextImage();
    // The size comes first, because a successful `buildFontObject` clears both flags and the
    // measuring would then be skipped.
    if (_textSizeDirty)
        updateFontSize();
    if (_textDirty)
        buildFontObject();
}

void UITextRendererComponentG2D::updateFontSize()
{
    if (!isComposedTextData())
        return UITextRendererComponent::updateFontSize();
    GpuTextField* field = glyphField();
    // With auto resize the field's measured size becomes that of the text; without it, the text's
    // box sets the size of the field. Before there is a field, nothing is done.
    if (field && autoResize())
        adoptMeasuredSize(field->size());
    else if (field)
        field->setSize(boxSize());
}

void UITextRendererComponentG2D::buildFontObject()
{
    // This return and the next leave the dirty flags as they are, so a later `updateTextImage`
    // tries again.
    if (!GpuSystem::instance().hasContext() || !areFontFilesLoaded() || fontName().empty())
        return;
    const GpuFont* font = acquireFont();
    if (!font)
        return;
    _textDirty = _textSizeDirty = false;
    if (!glyphField())
        createGlyphField(*font);
}

const GpuFont* UITextRendererComponentG2D::acquireFont()
{
    GpuFontRegistry& fonts = GpuFontRegistry::instance();
    // A text that sets its glyphs has had its files looked over already: a change of its text reads nothing.
    if (const GpuFont* font = glyphField() ? fonts.find(fontName()) : nullptr)
        return font;
    auto description = readFontDescription();
    if (!description)
        return nullptr;
    // The texture holds the page as the file had it, also when an embedded file has let its pixels go.
    const auto page = ResourceTextureManagerG2D::getTextureForResource(fontImage());
    if (!pageHoldsGlyphs(*description, page ? &page->source().pixels() : nullptr)) {
        if (page)
            page->dispose();
        return nullptr;
    }
    // Taken now, because the description is moved into the font below and the name is needed after
    // that.
    const std::string face = description->face();
    // The font is added under its face, and only if neither name is registered yet, so that texts
    // with the same font share one.
    if (!fonts.find(fontName()) && !fonts.find(face))
        fonts.add(face, makeRef<GpuFont>(page, std::move(*description)));
    else
        page->dispose();
    // An unregistered name gives way to the face: with `fontName` "title" and the face "Body", the
    // text's font becomes "Body", which is registered by now, so the lookup below finds it.
    if (!fonts.find(fontName()))
        setFontName(face);
    return fonts.find(fontName());
}

void UITextRendererComponentG2D::createGlyphField(const GpuFont& font)
{
    const auto field =
        makeRef<GpuTextField>(boxSize(), text().str(), fontName(), font.description.size(), fontColor());
    field->setAutoSize(autoResize());
    // There is an image if the text was in a system font until now.
    dropG2DObject();
    gpuObject = field;
    buildG2DObject();
}

void UITextRendererComponentG2D::onFontUpdated()
{
    _textDirty = true;
    buildFontObject();
}

Point UITextRendererComponentG2D::getLocalPointOfStage(Point stagePoint) const
{
    // Without an object the point comes back unconverted.
    return gpuObject ? gpuObject->globalToLocal(stagePoint) : stagePoint;
}

void UITextRendererComponentG2D::listenToTouches(bool listens)
{
    GpuKit* kit = listens ? GpuSystem::instance().current() : nullptr;
    // Keeps the listener from being added twice, which would toggle the input twice for one touch.
    // If the kit has changed, the listener moves from the old one to the new; a null kit only
    // removes it.
    if (_touchedKit == kit)
        return;
    if (_touchedKit)
        _touchedKit->touched.removeAllOf(this);
    _touchedKit = kit;
    if (kit)
        kit->touched.add({this, &UITextRendererComponentG2D::onStageTouch});
}

void UITextRendererComponentG2D::onStageTouch(std::span<const Touch> touches)
{
    // Only the first ended touch counts, so two fingers lifted together toggle the input once.
    const auto ended = std::ranges::find(touches, TouchPhase::ENDED, &Touch::phase);
    if (ended != touches.end())
        toggleInputDisplay({ended->globalX, ended->globalY});
}

} // namespace dve

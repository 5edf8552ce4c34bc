#pragma once

#include "platform/gpu/GpuKit.h"
#include "platform/gpu/tree/GpuTextField.h"
#include "rendering2D/text/UITextRendererComponent.h"

namespace dve {

/// Shows a text on the GPU: a bitmap font as glyphs from a shared texture, so that a change uploads nothing,
/// and a system font as an image.
///
/// A bitmap font starts at its own size, whatever `fontSize` was, and is first measured when the text
/// changes.
class UITextRendererComponentG2D : public UITextRendererComponent {
    DVE_CLASS(UITextRendererComponentG2D)

public:
    /// Tests the text's rectangle.
    bool pointOccupied(Point worldPoint, const ObjectType* mask = nullptr) override;

    void setBitmapData(Ref<BitmapData> data) override;
    std::uint32_t fontColor() const override;
    void setFontColor(std::uint32_t color) override;
    double fontSize() const override;
    void setFontSize(double size) override;
    const std::string& fontName() const override;
    void setFontName(const std::string& name) override;
    void setText(Text text) override;
    void setAutoResize(bool autoResize) override;
    void setType(Name type) override;
    /// A text is always smoothed.
    void setSmoothing(bool) override {}

protected:
    void onRemove() override;
    bool createG2DObject() override;

    void updateTextImage() override;
    void updateFontSize() override;
    void paintTextToBitmap(bool) override { UITextRendererComponent::paintTextToBitmap(false); }
    void buildFontObject() override;
    void onFontUpdated() override;
    Point getLocalPointOfStage(Point stagePoint) const override;

private:
    /// `gpuObject`, if it sets a bitmap font.
    GpuTextField* glyphField() const { return dynamic_cast<GpuTextField*>(gpuObject.get()); }
    /// The font that is registered under `fontName`, or else that of the files. Null if the files are of no
    /// use, whichever font it would be.
    const GpuFont* acquireFont();
    void createGlyphField(const GpuFont& font);

    void listenToTouches(bool listens);
    void onStageTouch(std::span<const Touch> touches);

    Weak<GpuKit> _touchedKit;
};

} // namespace dve

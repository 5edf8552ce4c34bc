#pragma once

#include "engine/resource/DataResource.h"
#include "engine/resource/ImageResource.h"

namespace dve {

/// A renderer that shows a text.
class ITextRenderer {
    DVE_INTERFACE(ITextRenderer, "com.dorvik.rendering2D.ITextRenderer")

public:
    /// The page image of a bitmap font.
    virtual ImageResource* fontImage() const = 0;
    virtual void setFontImage(Ref<ImageResource> image) = 0;
    /// The description of a bitmap font, an XML ".fnt" file.
    virtual DataResource* fontData() const = 0;
    virtual void setFontData(Ref<DataResource> data) = 0;
    /// 0xRRGGBB
    virtual std::uint32_t fontColor() const = 0;
    virtual void setFontColor(std::uint32_t color) = 0;
    virtual double fontSize() const = 0;
    virtual void setFontSize(double size) = 0;
};

} // namespace dve

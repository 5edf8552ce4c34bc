#pragma once

#include "gpu2D/renderers/BitmapRendererG2D.h"
#include "gpu2D/spritesheet/ISpriteSheetG2D.h"
#include "rendering2D/renderers/SheetFrameSource.h"

namespace dve {

/// Shows one frame of a GPU sheet. While the sheet has no frame to give, the last one stays.
class SpriteSheetRendererG2D : public BitmapRendererG2D, public SheetFrameSource {
    DVE_CLASS(SpriteSheetRendererG2D)

public:
    SpriteSheetRendererG2D() : SheetFrameSource(static_cast<DisplayObjectRenderer&>(*this)) {}

    /// Any other than a GPU sheet counts as none.
    void setSpriteSheet(Ref<ISpriteSheet> sheet) override;
    void setRegistrationPoint(Point pivot) override;
    void onFrame(double deltaTime) override;

protected:
    void onRemove() override;
    void onReset() override;
    bool createG2DObject() override;

    /// Also makes pivot and size follow that frame.
    virtual Ref<Texture> getCurrentTexture();

    Ref<Texture> currentTexture;

private:
    /// `spriteSheet` again, kept so that a frame needs no cast.
    Ref<ISpriteSheetG2D> _textureSheet;
};

} // namespace dve

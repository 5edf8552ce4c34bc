#pragma once

#include "rendering2D/renderers/BitmapRenderer.h"
#include "rendering2D/renderers/SheetFrameSource.h"

namespace dve {

/// Shows one frame of a sheet on the display list.
class SpriteSheetRenderer : public BitmapRenderer, public SheetFrameSource {
    DVE_CLASS(SpriteSheetRenderer)

public:
    SpriteSheetRenderer() : SheetFrameSource(static_cast<DisplayObjectRenderer&>(*this)) {}

    void setRegistrationPoint(Point pivot) override;
    /// Made now, if the sheet has a frame to show.
    DisplayObject* displayObject() override;
    void onFrame(double deltaTime) override;

protected:
    void onAdd() override;
    void onReset() override;
    Ref<BitmapData> modify(Ref<BitmapData> data) override;

    /// Also makes pivot and size follow that frame.
    virtual Ref<BitmapData> getCurrentFrame();
};

} // namespace dve

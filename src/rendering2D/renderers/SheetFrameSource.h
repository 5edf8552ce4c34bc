#pragma once

#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "rendering2D/renderers/ISpriteSheetRenderer.h"

namespace dve {

/// The side of a sprite-sheet renderer that holds the sheet, and makes pivot and size follow its frames.
class SheetFrameSource : public ISpriteSheetRenderer {
public:
    PropertyReference* spriteSheetProperty() const final { return _spriteSheetProperty.get(); }
    void setSpriteSheetProperty(Ref<PropertyReference> reference) final
    {
        _spriteSheetProperty = std::move(reference);
    }
    bool overrideSizePerFrame() const final { return _overrideSizePerFrame; }
    void setOverrideSizePerFrame(bool follow) final { _overrideSizePerFrame = follow; }
    ISpriteSheet* spriteSheet() const final { return _spriteSheet.get(); }
    void setSpriteSheet(Ref<ISpriteSheet> sheet) override { _spriteSheet = std::move(sheet); }
    int spriteIndex() const final { return _spriteIndex; }
    void setSpriteIndex(int index) final { _spriteIndex = index; }

    /// Leads to the direction, in degrees, whose frames are shown.
    Ref<PropertyReference> directionReference;

protected:
    explicit SheetFrameSource(DisplayObjectRenderer& renderer) : _renderer(renderer) {}

    template <class Renderer>
    static void describeSheetFrames(ClassBuilder<Renderer>& type)
    {
        type.template implements<ISpriteSheetRenderer>()
            .field("directionReference", &Renderer::directionReference)
            .property("spriteSheetProperty", &Renderer::spriteSheetProperty,
                      &Renderer::setSpriteSheetProperty)
            .property("spriteSheet", &Renderer::spriteSheet, &Renderer::setSpriteSheet)
            .editorData("referenceType", "componentReference")
            .property("spriteIndex", &Renderer::spriteIndex, &Renderer::setSpriteIndex)
            .property("overrideSizePerFrame", &Renderer::overrideSizePerFrame,
                      &Renderer::setOverrideSizePerFrame);
    }

    /// Looks for a sheet if there is none, and lets go of one that has been destroyed.
    void refreshSheet();
    double direction() const;
    /// Takes the sheet's centre for the pivot, and the size of the frame that is about to be shown.
    void followFrame(Point frameSize);
    /// The pivot and the sheet's centre are one point, so a change of the first has to reach the second.
    void passPivotToSheet() const;

private:
    bool isPointCheckerOfSizeSource(IEntity& entity);

    DisplayObjectRenderer& _renderer;
    Ref<ISpriteSheet> _spriteSheet;
    Ref<PropertyReference> _spriteSheetProperty;
    /// The renderer's `sizeProperty` without its last part.
    Ref<PropertyReference> _spatialReference;
    int _spriteIndex = 0;
    bool _overrideSizePerFrame = true;
};

} // namespace dve

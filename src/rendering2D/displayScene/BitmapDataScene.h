#pragma once

#include "rendering2D/Modifier.h"
#include "rendering2D/displayScene/DisplayObjectScene.h"

namespace dve {

/// A display-list scene that draws its renderers into one bitmap in every frame, runs its modifiers over
/// that, and shows only the result. Its root is never on the stage.
class BitmapDataScene : public DisplayObjectScene {
    DVE_CLASS(BitmapDataScene)

public:
    const ModifierList& modifiers() const { return _modifiers; }
    void setModifiers(ModifierList modifiers) { _modifiers = std::move(modifiers); }

    void setSceneView(IUITarget* view) override;
    void onFrame(double deltaTime) override;

    /// Of the view's size; null before the first frame, and while no bitmap can have that size.
    Ref<BitmapData> backbuffer;
    /// What the view shows. Removal drops it, and the next frame of a scene that is added again makes
    /// another.
    Ref<Bitmap> bitmap = makeRef<Bitmap>();

protected:
    void onRemove() override;
    Ref<Object> shownRoot() const override { return bitmap; }

private:
    void holdRoot();
    void resetToStageSize(IUITarget& view) const;
    void fitBackbuffer(Point viewSize);
    void drawRenderer(DisplayObjectRenderer& renderer) const;

    /// The root's parent, through which points are mapped to the screen.
    Ref<Sprite> _realRoot;
    ModifierList _modifiers;
};

} // namespace dve

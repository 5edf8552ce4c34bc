#pragma once

#include "rendering2D/displayScene/DisplayObjectSceneLayer.h"
#include "rendering2D/scene/BaseScene.h"

namespace dve {

/// The scene of display-list renderers, shown in a `SceneView`. Its `position` is in units of the world: the
/// point -`position` shows where the alignment puts the origin.
///
/// With `trackByOffset` a followed renderer keeps the place in the view that it had; without, it is held at
/// `trackOffset` from the aligned origin.
class DisplayObjectScene : public BaseScene {
    DVE_CLASS(DisplayObjectScene)

public:
    DisplayObjectScene() : DisplayObjectScene(generateRootSprite()) {}

    Object* sceneContainer() const override { return _rootSprite.get(); }
    /// Cut to whole units, then brought to where a centred view stays inside `trackLimitRectangle`.
    void setPosition(Point position) override;

protected:
    /// For a subclass with a root of its own.
    explicit DisplayObjectScene(Ref<Sprite> root);

    static Ref<Sprite> generateRootSprite();
    virtual Ref<DisplayObjectSceneLayer> generateLayer(int index);
    void evaluateTrackedObject() override;

    const Ref<Sprite> _rootSprite;

private:
    Point keptInside(const Rectangle& limit, Point position) const;

    IUITarget* findView(const std::string& name) const override;
    Ref<IDisplayObjectSceneLayer> insertLayer(int index, int place) override;
    void placeRoot(const IUITarget& view) override;
    Point viewOrigin(const IUITarget& view) const override;

    Point rootToScreen(Point point) const override { return _rootSprite->localToGlobal(point); }
    Point screenToRoot(Point point) const override { return _rootSprite->globalToLocal(point); }
    std::vector<Ref<Object>> objectsUnderPoint(Point screenPoint) const override;
    const Object* parentOf(const Object& object) const override;
    const Object* shownObjectOf(DisplayObjectRenderer& renderer) const override
    {
        return renderer.displayObject();
    }

    /// Where the followed renderer was at the last look, with `trackOffset`.
    std::optional<Point> _lastTracked;
};

} // namespace dve

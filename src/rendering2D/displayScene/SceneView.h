#pragma once

#include "platform/display/Sprite.h"
#include "rendering2D/scene/IUITarget.h"
#include "rendering2D/scene/PlacementQueue.h"

namespace dve {

/// The view of display-list scenes. Its size only tells them how much to show: it neither scales nor clips.
class SceneView : public Sprite, public IUITarget {
    DVE_CLASS(SceneView)

public:
    /// Once the engine has a main display object, a new view goes to the back of that, takes the stage's size
    /// and is named "SceneView".
    SceneView();

    void addDisplayObject(const Ref<Object>& object) override;
    void clearDisplayObjects() override { removeChildren(); }
    void removeDisplayObject(const Ref<Object>& object) override;
    /// A negative position stands for the front.
    void setDisplayObjectIndex(const Ref<Object>& object, int position) override;
    int getDisplayObjectIndex(const Object* object) const override;

    void setSize(double width, double height) override { _size = {width, height}; }
    double width() const override { return _size.x; }
    void setWidth(double width) override { _size.x = width; }
    double height() const override { return _size.y; }
    void setHeight(double height) override { _size.y = height; }
    double x() const override { return Sprite::x(); }
    double y() const override { return Sprite::y(); }

private:
    /// Shows the object at the position, or in the last place while there are fewer others, and tells which.
    bool tryInsert(const Ref<Object>& object, int position);

    Point _size;
    PlacementQueue _pendingAdditions;
};

} // namespace dve

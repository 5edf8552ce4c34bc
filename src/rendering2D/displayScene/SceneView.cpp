/*
 * Holds the objects that scenes show as its display children, in the order asked for. An object
 * may be given a position before enough others are there; it is then shown in the last place, and
 * `tryInsert` reports to the queue that the position is not reached yet.
 */
#include "rendering2D/displayScene/SceneView.h"

#include "engine/DVE.h"
#include "platform/stage/Stage.h"

namespace dve {

void SceneView::describe(ClassBuilder<SceneView>& type)
{
    type.named("com.dorvik.rendering2D.ui.SceneView")
        .extends<Sprite>()
        .implements<IUITarget>()
        .method("clearDisplayObjects", &SceneView::clearDisplayObjects)
        .method("setSize", &SceneView::setSize);
}

SceneView::SceneView()
{
    DisplayObjectContainer* main = DVE::mainClass();
    if (!main)
        return;
    const Stage& screen = DVE::mainStage();
    _size = {static_cast<double>(screen.stageWidth()), static_cast<double>(screen.stageHeight())};
    Sprite::setName("SceneView");
    main->addChildAt(this, 0);
}

void SceneView::addDisplayObject(const Ref<Object>& object)
{
    addChild(fromValue<DisplayObject*>(object));
}

void SceneView::removeDisplayObject(const Ref<Object>& object)
{
    removeChild(object.as<DisplayObject>());
    // A position still waiting in the queue could otherwise bring the object back.
    _pendingAdditions.withdraw(object);
}

void SceneView::setDisplayObjectIndex(const Ref<Object>& object, int position)
{
    // As a scene's -1, any negative position is on top.
    _pendingAdditions.place(object, position < 0 ? numChildren() : position,
                            std::bind_front(&SceneView::tryInsert, this));
}

bool SceneView::tryInsert(const Ref<Object>& object, int position)
{
    const Ref<DisplayObject> child = fromValue<DisplayObject*>(object);
    // An object that is already a child gives up its slot when it moves, so it doesn't count. With
    // 4 children including the object, position 5 puts it at 3 and returns false.
    const int others = numChildren() - (child->parent() == this ? 1 : 0);
    addChildAt(child, std::min(position, others));
    return position <= others;
}

int SceneView::getDisplayObjectIndex(const Object* object) const
{
    return getChildIndex(dynamic_cast<const DisplayObject*>(object));
}

} // namespace dve

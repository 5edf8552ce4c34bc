/*
 * Shows the world by moving a single root sprite, whose children are the layers. Requests to move
 * and the followed object both end in `setPosition`, which cuts the position to whole units and
 * keeps it within the limit. `placeRoot` turns position, zoom, rotation and alignment into the
 * root's matrix. Mapping points and finding objects then rely on that matrix, so they are right
 * only once it is up to date.
 */
#include "rendering2D/displayScene/DisplayObjectScene.h"

#include "engine/DVE.h"
#include "engine/DVUtil.h"
#include "rendering2D/WholePixels.h"

namespace dve {

void DisplayObjectScene::describe(ClassBuilder<DisplayObjectScene>& type)
{
    type.named("com.dorvik.rendering2D.DisplayObjectScene").extends<BaseScene>();
}

DisplayObjectScene::DisplayObjectScene(Ref<Sprite> root)
    : BaseScene(SceneAlignment::DEFAULT_ALIGNMENT), _rootSprite(std::move(root))
{
}

Ref<Sprite> DisplayObjectScene::generateRootSprite()
{
    const auto root = makeRef<Sprite>();
    root->setName("DisplayObjectSceneRoot");
    return root;
}

Ref<DisplayObjectSceneLayer> DisplayObjectScene::generateLayer(int index)
{
    const auto layer = makeRef<DisplayObjectSceneLayer>();
    layer->setName(fmt::format("Layer{}", index));
    return layer;
}

Ref<IDisplayObjectSceneLayer> DisplayObjectScene::insertLayer(int index, int place)
{
    // The index only names the layer; the place is its slot among the root's children.
    const auto layer = generateLayer(index);
    _rootSprite->addChildAt(layer, place);
    return layer;
}

void DisplayObjectScene::setPosition(Point position)
{
    position = wholePixels(position);
    // Compared after the cut, so that a move from 10 to 10.4 changes nothing.
    if (position == _rootPosition)
        return;
    const auto limit = trackLimitRectangle();
    BaseScene::setPosition(limit && _sceneView ? keptInside(*limit, position) : position);
}

Point DisplayObjectScene::keptInside(const Rectangle& limit, Point position) const
{
    // Half the view in world units. A view 800 wide at zoom 2 gives 200; with a limit from 0 to
    // 1000, x stays between -800 and -200, so the centre of the view stays between 200 and 800.
    const Point half = Point{_sceneView->width(), _sceneView->height()} / (2 * zoom());
    return {DVUtil::clamp(position.x, half.x - limit.right(), -(limit.left() + half.x)),
            DVUtil::clamp(position.y, half.y - limit.bottom(), -(limit.top() + half.y))};
}

void DisplayObjectScene::evaluateTrackedObject()
{
    if (!trackObject) {
        _lastTracked.reset();
    } else if (!trackByOffset) {
        // With an offset of (0, 50) and the object at (300, 200) the position is (-300, -150),
        // which shows the object 50 units below the origin.
        setPosition(*trackOffset - trackObject->position());
    } else {
        const Point tracked = trackObject->position() + *trackOffset;
        // The first look only records the place. After that the scene moves against the object:
        // from 100 to 110 shifts the position by -10.
        if (const auto former = std::exchange(_lastTracked, tracked))
            setPosition(position() - (tracked - *former));
    }
}

IUITarget* DisplayObjectScene::findView(const std::string& name) const
{
    return dynamic_cast<IUITarget*>(DVE::findChild(name));
}

void DisplayObjectScene::placeRoot(const IUITarget& view)
{
    const Point origin = SceneAlignment::calculate(sceneAlignment(), view.width(), view.height());
    // Zoom and rotation act around the aligned origin because the shift to it comes last. At
    // position -100, zoom 2 and origin 400, world x = 150 lands at (150 - 100) * 2 + 400 = 500.
    _rootSprite->setMatrix(Matrix{.tx = _rootPosition.x, .ty = _rootPosition.y}
                               .scale(zoom(), zoom())
                               .rotate(rotation())
                               .translate(origin.x, origin.y));
}

Point DisplayObjectScene::viewOrigin(const IUITarget& view) const
{
    // The world point in the view's top left corner when nothing is rotated. A centred view 800
    // wide at zoom 2 and position -100 gives 100 - 200 = -100.
    return Point() - _rootPosition -
           SceneAlignment::calculate(sceneAlignment(), view.width() / zoom(), view.height() / zoom());
}

std::vector<Ref<Object>> DisplayObjectScene::objectsUnderPoint(Point screenPoint) const
{
    const auto objects = _rootSprite->getObjectsUnderPoint(screenPoint);
    return {objects.begin(), objects.end()};
}

const Object* DisplayObjectScene::parentOf(const Object& object) const
{
    const auto* child = dynamic_cast<const DisplayObject*>(&object);
    return child ? child->parent() : nullptr;
}

} // namespace dve

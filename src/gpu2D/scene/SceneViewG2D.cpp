/*
 * Connects a view to a GPU kit, either the current one or a new one, and manages the objects shown
 * on the kit's root. The root may arrive later than the view, so changes to the display list go
 * through `withRoot`, which queues them until `onRootCreated` replays them and lets waiting
 * renderers build. `dispose` undoes the connection. The views share a registry of names and the
 * last surface index.
 */
#include "gpu2D/scene/SceneViewG2D.h"

#include "engine/DVE.h"
#include "engine/core/input/InputManager.h"
#include "foundation/Strings.h"
#include "gpu2D/InitializationUtilG2D.h"
#include "platform/gpu/GpuSystem.h"
#include "platform/stage/DeviceInfo.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

constexpr int softwareFrameRate = 32;

struct GpuViews {
    static GpuViews& instance() { return Runtime::get<GpuViews>(); }

    // The registry holds a reference, so a named view lives at least until its entry is erased.
    std::map<std::string, Ref<SceneViewG2D>> byName;
    int lastSurfaceIndex = -1;
};

} // namespace

void SceneViewG2D::describe(ClassBuilder<SceneViewG2D>& type)
{
    type.named("com.dorvik.gpu2D.SceneViewG2D")
        .extends<SceneViewG2DSprite>()
        .implements<IUITarget>()
        .property("canvasContainerG2D", &SceneViewG2D::canvasContainerG2D)
        .property("gpuInstance", &SceneViewG2D::gpuInstance)
        .method("clearDisplayObjects", &SceneViewG2D::clearDisplayObjects)
        .method("setSize", &SceneViewG2D::setSize)
        .method("dispose", &SceneViewG2D::dispose)
        .staticMethod("findViewG2D", &findViewG2D);
}

SceneViewG2D::SceneViewG2D(std::string_view, std::string_view, bool forceNew)
{
    Stage& mainStage = DVE::mainStage();
    // Without a stage the view gets no kit. `setSize` and `dispose` then do nothing, and
    // `withRoot` drops its changes.
    if (!DVE::mainClass()->stage())
        return;
    _size = {static_cast<double>(mainStage.stageWidth()), static_cast<double>(mainStage.stageHeight())};
    mainStage.scaleMode = "noScale";
    mainStage.align = "TL";

    startKit(forceNew);
    SceneViewG2D::setName(fmt::format("SceneView_{}", _gpuInstance->surfaceIndex()));
    if (DeviceInfo::instance().isPhoneOrTablet)
        mainStage.addEventListener(Event::DEACTIVATE, {this, &SceneViewG2D::onDeactivate});
}

void SceneViewG2D::startKit(bool forceNew)
{
    int& lastSurfaceIndex = GpuViews::instance().lastSurfaceIndex;
    _gpuInstance = forceNew ? nullptr : GpuSystem::instance().current();
    // The index starts at -1, so the first new kit gets surface 0.
    if (!_gpuInstance)
        _gpuInstance = makeRef<GpuKit>(Rectangle{0, 0, _size.x, _size.y}, lastSurfaceIndex + 1);
    lastSurfaceIndex = _gpuInstance->surfaceIndex();

    _gpuInstance->addEventListener(GpuKit::CONTEXT_CREATED, {this, &SceneViewG2D::onContextCreated});
    _gpuInstance->addEventListener(GpuKit::ROOT_CREATED, {this, &SceneViewG2D::onRootCreated});
    // A kit that is already running may have made its root before these listeners were added, so
    // both handlers are called directly.
    if (_gpuInstance->root()) {
        onContextCreated();
        onRootCreated();
    }
    _gpuInstance->start();
}

SceneViewG2D* SceneViewG2D::findViewG2D(const std::string& name)
{
    const auto& views = GpuViews::instance().byName;
    const auto found = views.find(name);
    return found == views.end() ? nullptr : found->second.get();
}

void SceneViewG2D::setName(std::string name)
{
    // The entry is made first, because the next line moves the name away.
    GpuViews::instance().byName[name] = this;
    SceneViewG2DSprite::setName(std::move(name));
}

void SceneViewG2D::withRoot(std::function<void()> change)
{
    // A queued change must hold its object by `Ref`, as the callers' captures do, because it may
    // run long after the call.
    if (_gpuCanvasContainer)
        change();
    else if (_gpuInstance)
        _delayedCalls.push_back(std::move(change));
}

void SceneViewG2D::addDisplayObject(const Ref<Object>& object)
{
    withRoot([this, object] { tryInsert(object, _gpuCanvasContainer->numChildren()); });
}

void SceneViewG2D::setDisplayObjectIndex(const Ref<Object>& object, int position)
{
    withRoot([this, object, position] {
        // As a scene's -1, any negative position is on top.
        _pendingAdditions.place(object, position < 0 ? _gpuCanvasContainer->numChildren() : position,
                                std::bind_front(&SceneViewG2D::tryInsert, this));
    });
}

bool SceneViewG2D::tryInsert(const Ref<Object>& object, int position)
{
    const Ref<GpuObject> child = fromValue<GpuObject*>(object);
    // A child that is only being moved does not count among the others. With three children,
    // moving one of them to 3 gives others = 2 and place = 2, and the result is false because the
    // wanted position was not reached.
    const int others =
        _gpuCanvasContainer->numChildren() - (child->parent() == _gpuCanvasContainer.get() ? 1 : 0);
    const int place = std::min(position, others);
    _gpuCanvasContainer->addChildAt(child, place);
    std::erase(_displayObjectList, child);
    // The root can hold children that this view did not add, so the list may be shorter than the
    // place. Place 4 with two listed objects becomes index 2.
    const auto index = std::min<std::ptrdiff_t>(place, std::ssize(_displayObjectList));
    _displayObjectList.insert(_displayObjectList.begin() + index, child);
    return position <= others;
}

void SceneViewG2D::removeDisplayObject(const Ref<Object>& object)
{
    withRoot([this, object] {
        _gpuCanvasContainer->removeChild(object.as<GpuObject>().get());
        std::erase(_displayObjectList, object);
        _pendingAdditions.withdraw(object);
    });
}

void SceneViewG2D::clearDisplayObjects()
{
    withRoot([this] {
        // The list is emptied before the loop, which walks its own copy. Children of the root that
        // are not in the list stay.
        for (const auto& object : std::exchange(_displayObjectList, {}))
            _gpuCanvasContainer->removeChild(object.get());
    });
}

int SceneViewG2D::getDisplayObjectIndex(const Object* object) const
{
    const auto found = std::ranges::find(_displayObjectList, object, &Ref<GpuObject>::object);
    return found == _displayObjectList.end() ? -1 : static_cast<int>(found - _displayObjectList.begin());
}

void SceneViewG2D::setSize(double width, double height)
{
    _size = {width, height};
    if (!_gpuInstance)
        return;
    _gpuInstance->viewport.width = width;
    _gpuInstance->viewport.height = height;
    _gpuInstance->stageSize = _size;
}

void SceneViewG2D::onContextCreated()
{
    if (toLowerCase(GpuSystem::instance().driverDescription).find("software") != std::string::npos)
        DVE::mainStage().setNominalFrameRate(softwareFrameRate);
}

void SceneViewG2D::onRootCreated()
{
    // The container must be set before the queued changes run, since they use it directly.
    // Renderers are told last, when those changes are in place.
    _gpuCanvasContainer = _gpuInstance->root();
    _gpuInstance->touched.add({this, &SceneViewG2D::onTouch});
    for (const auto& change : std::exchange(_delayedCalls, {}))
        change();
    InitializationUtilG2D::initializeRenderers().dispatch();
}

void SceneViewG2D::onTouch(std::span<const Touch> touches)
{
    DVE::inputManager().simulateTouch(touches);
}

void SceneViewG2D::onDeactivate()
{
    _gpuInstance->stop();
    // Listening for activation starts only here and ends in `onActivate`, so the kit is restarted
    // only after a stop.
    DVE::mainStage().addEventListener(Event::ACTIVATE, {this, &SceneViewG2D::onActivate});
}

void SceneViewG2D::onActivate()
{
    DVE::mainStage().removeEventListener(Event::ACTIVATE, {this, &SceneViewG2D::onActivate});
    _gpuInstance->start();
}

void SceneViewG2D::dispose()
{
    if (!_gpuInstance)
        return;
    // Erasing the registry's entry below may release the last other reference to this view.
    const Ref<SceneViewG2D> keepAlive = this;
    DVE::mainStage().removeEventListenersOf(this);
    _gpuInstance->removeEventListenersOf(this);
    _gpuInstance->touched.removeAllOf(this);
    // This must come while the container is still set. If there is no root yet, the call only
    // queues itself, and the next line discards it with the other waiting changes.
    clearDisplayObjects();
    _delayedCalls.clear();
    _gpuCanvasContainer = nullptr;
    // The member is already null while the kit is disposed, so a nested `dispose` returns at once.
    std::exchange(_gpuInstance, nullptr)->dispose();

    GpuViews& views = GpuViews::instance();
    views.lastSurfaceIndex = std::max(views.lastSurfaceIndex - 1, -1);
    // Another view may have registered under the same name since, and its entry must stay.
    if (findViewG2D(name()) == this)
        views.byName.erase(name());
    // Last, so that the sheets that drop their frames find no context to build new ones with.
    InitializationUtilG2D::disposed().dispatch();
}

} // namespace dve

/*
 * Finds the object under the pointer by walking the display tree, and turns raw pointer events
 * into those that listeners get. A change of the hovered object is announced first; then the event
 * goes to press, release or move, and a release may go on to a click. The hovered, pressed and
 * last clicked objects are remembered from one event to the next by weak references, which keep
 * none of them alive. Events go out through send, which fills in the receiver's local position and
 * the button's state.
 */
#include "platform/stage/PointerRouter.h"

#include "platform/stage/Clock.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

class Backdrop final : public InteractiveObject {
public:
    explicit Backdrop(Stage& stage) : _stage(&stage) {}

protected:
    EventDispatcher* eventParent() const override { return _stage.get(); }

private:
    // Weak, because the stage holds the router and the router holds this object: a strong
    // reference would close a cycle.
    Weak<Stage> _stage;
};

Point positionOf(const MouseEvent& event)
{
    return {event.stageX, event.stageY};
}

/// The frontmost object that takes the pointer at a point of the object's own space. Content that is not
/// interactive, such as a bitmap, counts as its parent's.
InteractiveObject* findTarget(DisplayObject& object, Point point)
{
    if (!object.visible())
        return nullptr;
    const auto children = object.childObjects();
    // Later children lie in front, so the search starts from the last.
    for (auto child = children.rbegin(); child != children.rend(); ++child)
        if (InteractiveObject* target = findTarget(**child, (*child)->parentToLocal(point)))
            return target;

    InteractiveObject* owner = dynamic_cast<InteractiveObject*>(&object);
    if (!owner)
        owner = object.parent();
    // The owner's mouseEnabled is asked only after the children, so a disabled container still
    // lets them be hit. Null is not the end of the search: the caller tries the siblings behind,
    // then the parent's own content.
    return owner->mouseEnabled && object.contentCovers(point) ? owner : nullptr;
}

Ref<MouseEvent> derivedEvent(Name type, const MouseEvent& cause, DisplayObject* related = nullptr)
{
    const auto event = makeRef<MouseEvent>(type, positionOf(cause));
    event->clickCount = cause.clickCount;
    event->shiftKey = cause.shiftKey;
    event->ctrlKey = cause.ctrlKey;
    event->altKey = cause.altKey;
    event->relatedObject = related;
    return event;
}

} // namespace

PointerRouter::PointerRouter(Stage& stage) : _stage(stage), _backdrop(makeRef<Backdrop>(stage))
{
}

void PointerRouter::route(const Ref<MouseEvent>& event)
{
    const Name type = event->type();
    // A strong reference, so that the object survives listeners that remove it.
    Ref<InteractiveObject> target;
    // An "out" from the window says that the pointer has left it.
    if (type != MouseEvent::MOUSE_OUT)
        target = findTarget(_stage, _stage.parentToLocal(positionOf(*event)));
    // The stage's own content counts as nothing hit: no object is hovered, and the backdrop
    // receives the event.
    if (target == &_stage)
        target = nullptr;

    if (_hovered != target.get()) {
        // This sends the over and out events itself, so a raw one that caused the change ends here
        // and is not reported twice.
        hover(target, *event);
        if (type == MouseEvent::MOUSE_OVER || type == MouseEvent::MOUSE_OUT)
            return;
    }
    // A listener of over or out may have taken the object away; the stage must still hear the button.
    if (!target || !target->stage())
        target = _backdrop;

    if (type == MouseEvent::MOUSE_DOWN)
        press(target, event);
    else if (type == MouseEvent::MOUSE_UP)
        release(target, event);
    else if (type == MouseEvent::MOUSE_MOVE)
        move(target, event);
    else
        send(*target, event);
}

void PointerRouter::hover(const Ref<InteractiveObject>& object, const MouseEvent& cause)
{
    // The new object is stored before listeners run, so they meet the new state if they route
    // another event. A previous object that has been destroyed gives null and gets no event.
    const Ref<InteractiveObject> previous = std::exchange(_hovered, object).lock();
    if (previous)
        send(*previous, derivedEvent(MouseEvent::MOUSE_OUT, cause, object.get()));
    if (object)
        send(*object, derivedEvent(MouseEvent::MOUSE_OVER, cause, previous.get()));
}

void PointerRouter::press(const Ref<InteractiveObject>& target, const Ref<MouseEvent>& event)
{
    // Set before sending, since send copies it into the event.
    _buttonDown = true;
    _pressed = target;
    // If the event leaves the focus as it was, a target that accepts text gets it, and a target
    // that does not clears it.
    const Weak<InteractiveObject> focusBefore = _stage.focus();
    // A cancelled press neither moves the focus nor reaches handlePress, but the object stays the
    // pressed one, so drags and a click can still follow.
    if (!send(*target, event))
        return;
    // A listener that has placed the focus itself has the last word.
    if (focusBefore == _stage.focus())
        _stage.setFocus(target->acceptsText() ? target : nullptr);
    target->handlePress({event->localX, event->localY});
}

void PointerRouter::release(const Ref<InteractiveObject>& target, const Ref<MouseEvent>& event)
{
    _buttonDown = false;
    // Pressing on A and releasing on B is no click. Cancelling the release does not prevent one,
    // as the result of send is not used.
    const bool isClick = std::exchange(_pressed, nullptr) == target.get();
    send(*target, event);
    if (isClick)
        click(target, *event);
}

void PointerRouter::move(const Ref<InteractiveObject>& target, const Ref<MouseEvent>& event)
{
    // The object that was pressed gets the drag wherever the pointer is now, unless a listener
    // cancels the move.
    const Ref<InteractiveObject> dragged = _pressed.lock();
    if (send(*target, event) && dragged)
        dragged->handleDrag(dragged->globalToLocal(positionOf(*event)));
}

void PointerRouter::click(const Ref<InteractiveObject>& target, const MouseEvent& cause)
{
    const Click now{target, positionOf(cause), Clock::instance().milliseconds()};
    // A second click on the same object 400 ms later and 10 pixels away is a double click; after
    // 600 ms it is a single one.
    const bool isDouble = target->doubleClickEnabled && now.target == _lastClick.target &&
                          now.time - _lastClick.time <= doubleClickMilliseconds &&
                          (now.position - _lastClick.position).length() <= doubleClickPixels;
    // Emptied after a double click, so three quick clicks give a click, a double click and a
    // click.
    _lastClick = isDouble ? Click() : now;
    send(*target, derivedEvent(isDouble ? MouseEvent::DOUBLE_CLICK : MouseEvent::CLICK, cause));
}

bool PointerRouter::send(InteractiveObject& target, const Ref<MouseEvent>& event) const
{
    const Point local = target.globalToLocal(positionOf(*event));
    event->localX = local.x;
    event->localY = local.y;
    event->buttonDown = _buttonDown;
    return target.dispatchEvent(event);
}

} // namespace dve

#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/input/MouseEvent.h"

namespace dve {

/// Takes pointer events to the object under the pointer, and derives over, out, click and double click.
class PointerRouter {
public:
    static constexpr int doubleClickMilliseconds = 500;
    static constexpr double doubleClickPixels = 16;

    explicit PointerRouter(Stage& stage);

    void route(const Ref<MouseEvent>& event);

private:
    struct Click {
        Weak<InteractiveObject> target;
        Point position;
        std::int64_t time = 0;
    };

    void hover(const Ref<InteractiveObject>& object, const MouseEvent& cause);
    void press(const Ref<InteractiveObject>& target, const Ref<MouseEvent>& event);
    void release(const Ref<InteractiveObject>& target, const Ref<MouseEvent>& event);
    void move(const Ref<InteractiveObject>& target, const Ref<MouseEvent>& event);
    void click(const Ref<InteractiveObject>& target, const MouseEvent& cause);
    bool send(InteractiveObject& target, const Ref<MouseEvent>& event) const;

    Stage& _stage;
    /// The target where the pointer hits nothing. It lies below the stage without being its child, so that
    /// the stage's capture listeners hear every event.
    Ref<InteractiveObject> _backdrop;
    Weak<InteractiveObject> _hovered;
    Weak<InteractiveObject> _pressed;
    Click _lastClick;
    bool _buttonDown = false;
};

} // namespace dve

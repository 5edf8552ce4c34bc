#pragma once

#include "platform/display/InteractiveObject.h"
#include "platform/input/KeyboardEvent.h"

namespace dve {

/// Keeps the stage's keyboard focus, and takes keys and typed text to it.
class KeyboardRouter {
public:
    explicit KeyboardRouter(InteractiveObject& stage) : _stage(stage) {}

    InteractiveObject* focus() const { return _focus.get(); }
    void setFocus(const Ref<InteractiveObject>& object);
    bool focusCameByTab() const { return _focusCameByTab; }

    void routeKey(const Ref<KeyboardEvent>& event);
    void routeText(std::string_view text);
    /// Text that comes after this no longer belongs to the last key-down.
    void endKeystroke() { _dropsKeyText = false; }

private:
    Ref<InteractiveObject> target() const;
    void tab(bool backward);

    InteractiveObject& _stage;
    Weak<InteractiveObject> _focus;
    bool _focusCameByTab = false;
    bool _dropsKeyText = false;
};

} // namespace dve

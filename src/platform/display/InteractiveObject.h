#pragma once

#include "platform/display/DisplayObject.h"

namespace dve {

class KeyboardEvent;
class MouseEvent;

/// A display object that can be the target of the pointer and hold the keyboard focus.
class InteractiveObject : public DisplayObject {
    DVE_CLASS(InteractiveObject)

public:
    /// Plain events that bubble.
    static inline const Name FOCUS_IN{"focusIn"};
    static inline const Name FOCUS_OUT{"focusOut"};

    /// When off, the pointer passes through the object's own content; its children keep their own setting.
    bool mouseEnabled = true;
    /// When on, the second of two quick clicks is a double click instead.
    bool doubleClickEnabled = false;

    bool hasFocus() const;
    /// Whether the object takes typed text. Only such objects get the focus from a press or from Tab.
    virtual bool acceptsText() const { return false; }

protected:
    void broadcast(Name type) override;

    // What input does to the object, after the listeners have run and unless one cancelled it.

    virtual void handleKeyDown(const KeyboardEvent&) {}
    virtual void handleText(std::string_view) {}
    virtual void handlePress(Point) {}
    /// The pointer moves, anywhere, after a press on this object.
    virtual void handleDrag(Point) {}

private:
    friend class KeyboardRouter;
    friend class PointerRouter;
};

} // namespace dve

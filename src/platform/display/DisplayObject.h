#pragma once

#include "foundation/events/EventDispatcher.h"

namespace dve {

class DisplayObjectContainer;
class Stage;

/// A node of the display list. It dispatches `Event::ADDED_TO_STAGE` and `REMOVED_FROM_STAGE`.
class DisplayObject : public EventDispatcher {
    DVE_CLASS(DisplayObject)

public:
    const std::string& name() const { return _name; }
    void setName(std::string name) { _name = std::move(name); }

    DisplayObjectContainer* parent() const { return _parent.get(); }
    /// Null while the object is not on the stage.
    Stage* stage() const;
    void removeFromParent();

protected:
    EventDispatcher* eventParent() const override;
    /// Dispatches a plain event here and on every descendant.
    virtual void broadcast(Name type) { dispatchEventWith(type); }

private:
    friend class DisplayObjectContainer;

    std::string _name;
    Weak<DisplayObjectContainer> _parent;
};

} // namespace dve

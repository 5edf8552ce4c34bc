#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

class DVGroup;
class IEntity;

/// An object that can be found by name and is destroyed with its group: an entity, a group or a set.
class IDVObject : public Object {
    DVE_CLASS(IDVObject)

public:
    /// Identifies one object; of two that take the same name, the newer is found.
    virtual const Text& name() const = 0;
    /// Shared by any number of objects. The first holder without a name is found by it as by a name.
    virtual const Text& alias() const = 0;
    virtual DVGroup* owningGroup() const = 0;
    /// Moves the object to the end of that group's members; null is refused.
    virtual void setOwningGroup(DVGroup* group) = 0;

    /// Registers name and alias, and joins the current group unless the object has a group already.
    virtual void initialize(Text name = {}, Text alias = {}) = 0;
    /// Ends the object's life in the game. Its memory goes with the last reference.
    virtual void destroy() = 0;
    virtual bool destroyed() const = 0;

    /// An empty name changes nothing.
    virtual void changeName(Text name) = 0;
    virtual void changeAlias(Text alias) = 0;

    /// Null unless this is an entity. Paths ask in every tick, and a `dynamic_cast` would be most of their
    /// cost.
    virtual IEntity* asEntity() { return nullptr; }
};

} // namespace dve

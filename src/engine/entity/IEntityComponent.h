#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

class IEntity;

/// What an entity needs of its components. Derive from `EntityComponent` to write one.
class IEntityComponent : public Object {
    DVE_CLASS(IEntityComponent)

public:
    /// Null before the component is added and after it is removed.
    virtual IEntity* owner() const = 0;
    virtual void setOwner(IEntity* owner) = 0;
    virtual const Text& name() const = 0;
    /// Ignored while the component is registered.
    virtual void setName(Text name) = 0;
    virtual bool isRegistered() const = 0;

    virtual void registerOn(IEntity* owner, Text name) = 0;
    virtual void unregister() = 0;
    /// Lets go of a component that was added but never registered.
    virtual void abandon() = 0;
    virtual void reset() = 0;
    /// Refuses a name that a sibling has.
    virtual void changeName(Text name) = 0;
};

} // namespace dve

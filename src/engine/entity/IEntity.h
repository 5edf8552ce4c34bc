#pragma once

#include "engine/core/objects/DVObject.h"
#include "engine/entity/IEntityComponent.h"
#include "engine/entity/IPropertyBag.h"

namespace dve {

/// A named object made of uniquely named components, kept in the order of their addition.
///
/// While it is deferring, added components wait; they are registered together when deferring ends, so that
/// each finds its siblings. A new entity defers until it is initialised.
class IEntity : public DVObject, public IPropertyBag {
    DVE_CLASS(IEntity)

public:
    /// Dispatched on the entity's dispatcher at the start of `destroy`.
    static inline const Name DESTROYED_EVENT{"EntityDestroyed"};

    /// The entity as expressions see it: its components by name.
    virtual const Ref<DynamicObject>& Self() const = 0;
    virtual bool deferring() const = 0;
    virtual void setDeferring(bool deferring) = 0;

    /// Logs an error and gives false for a component that has an owner, or a name that is taken.
    virtual bool addComponent(const Ref<IEntityComponent>& component, Name name) = 0;
    virtual void removeComponent(const Ref<IEntityComponent>& component) = 0;
    /// Resets every registered component, then dispatches `EntityEvent::ON_RESET`.
    virtual void reset() = 0;

    /// Appends an "entity" element that holds the components.
    virtual void serialize(const XmlNode& parent) = 0;
    /// Adds the element's "component" children that have a type, and merges the others into those present.
    virtual void deserialize(const XmlNode& element) = 0;

    /// The lookups find waiting components too.
    virtual IEntityComponent* lookupComponentByName(Name name) const = 0;
    virtual IEntityComponent* lookupComponentByType(const Class& type) const = 0;
    virtual std::vector<Ref<IEntityComponent>> lookupComponentsByType(const Class& type) const = 0;

    template <class T>
    T* lookupComponentByType() const
    {
        return dynamic_cast<T*>(lookupComponentByType(classOf<T>()));
    }

    IEntity* asEntity() final { return this; }
};

/// An event about an entity as a whole.
class EntityEvent final : public Event {
    DVE_CLASS(EntityEvent)

public:
    static inline const Name ON_RESET{"ON_RESET"};

    using Event::Event;
};

/// A new entity: deferring, nameless and in no group until it is initialised.
Ref<IEntity> allocateEntity();

/// The table that expressions see as `Entity`: the `Self` of each named entity, under its name.
DynamicObject& GlobalExpEntities();

} // namespace dve

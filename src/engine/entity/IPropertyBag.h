#pragma once

#include "engine/entity/PropertyReference.h"
#include "foundation/events/EventDispatcher.h"

namespace dve {

/// Reads and writes values by path, and carries the messages of one entity.
class IPropertyBag {
    DVE_INTERFACE(IPropertyBag, "com.dorvik.engine.entity.IPropertyBag")

public:
    virtual EventDispatcher& eventDispatcher() const = 0;
    virtual Signal<const Value&>& signalBus() = 0;

    /// Whether the path resolves up to its last member.
    virtual bool doesPropertyExist(const Ref<PropertyReference>& reference) = 0;
    /// Gives the default for no reference and, with a warning, for a path that does not resolve. A last
    /// member that a component lacks gives the component.
    virtual Value getProperty(const Ref<PropertyReference>& reference,
                              const Value& defaultValue = nullptr) = 0;
    /// Silent when the path does not resolve, and warns of a missing last member. A refused value throws.
    virtual void setProperty(const Ref<PropertyReference>& reference, const Value& value) = 0;
};

} // namespace dve

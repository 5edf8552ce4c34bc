#pragma once

#include "engine/entity/IEntity.h"

namespace dve {

/// The entity's components of one class or interface, in their order.
template <class T>
std::vector<Ref<T>> componentsOfType(const IEntity& entity)
{
    std::vector<Ref<T>> found;
    for (const Ref<IEntityComponent>& component : entity.lookupComponentsByType(classOf<T>()))
        found.push_back(component.as<T>());
    return found;
}

/// The first of those that passes the test, or null. It makes no list, so a rule may ask in every tick.
template <class T, class Test>
Ref<T> findComponent(const IEntity& entity, Test test)
{
    Ref<T> found;
    entity.Self()->members().anyOf([&](const MemberTable::Entry& entry) {
        if (T* component = entry.value.as<T>(); component && test(*component))
            found = component;
        return static_cast<bool>(found);
    });
    return found;
}

} // namespace dve

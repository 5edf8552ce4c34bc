#include "engine/entity/IEntity.h"

#include "engine/entity/Entity.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

struct NamedEntities {
    Ref<DynamicObject> table = makeRef<DynamicObject>();
};

} // namespace

void IEntity::describe(ClassBuilder<IEntity>& type)
{
    type.named("com.dorvik.engine.entity.IEntity")
        .extends<DVObject>()
        .implements<IPropertyBag>()
        .property("Self", &IEntity::Self)
        .property("deferring", &IEntity::deferring, &IEntity::setDeferring)
        .property("eventDispatcher", [](IEntity& entity) { return &entity.eventDispatcher(); })
        .method("addComponent", &IEntity::addComponent)
        .method("removeComponent", &IEntity::removeComponent)
        .method("lookupComponentByName", &IEntity::lookupComponentByName)
        .method("reset", &IEntity::reset);
}

void EntityEvent::describe(ClassBuilder<EntityEvent>& type)
{
    type.named("com.dorvik.engine.entity.EntityEvent").extends<Event>();
}

Ref<IEntity> allocateEntity()
{
    return makeRef<Entity>();
}

DynamicObject& GlobalExpEntities()
{
    return *Runtime::get<NamedEntities>().table;
}

} // namespace dve

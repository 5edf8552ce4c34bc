#include "engine/entity/EntityComponent.h"

#include "engine/entity/Entity.h"
#include "foundation/Scope.h"

namespace dve {

void IEntityComponent::describe(ClassBuilder<IEntityComponent>& type)
{
    type.named("com.dorvik.engine.entity.IEntityComponent")
        .property("owner", &IEntityComponent::owner, &IEntityComponent::setOwner)
        .editorIgnore()
        .property("name", &IEntityComponent::name, &IEntityComponent::setName)
        .editorIgnore()
        .property("isRegistered", &IEntityComponent::isRegistered)
        .editorIgnore()
        .method("unregister", &IEntityComponent::unregister)
        .method("reset", &IEntityComponent::reset)
        .method("changeName", &IEntityComponent::changeName);
}

void EntityComponent::describe(ClassBuilder<EntityComponent>& type)
{
    type.named("com.dorvik.engine.entity.EntityComponent").extends<IEntityComponent>().editorIgnore();
}

void EntityComponent::setName(Text name)
{
    if (!_isRegistered)
        _name = std::move(name);
}

void EntityComponent::registerOn(IEntity* owner, Text name)
{
    if (_isRegistered)
        throw Error("Trying to register an already-registered component!");
    _name = std::move(name);
    _owner = owner;
    _isRegistered = true;
    onAdd();
}

void EntityComponent::unregister()
{
    if (!_isRegistered)
        throw Error("Trying to unregister an unregistered component!");
    _isRegistered = false;
    const ScopeExit leave([this] { leaveOwner(); });
    onRemove();
}

void EntityComponent::abandon()
{
    onAbandon();
    leaveOwner();
}

void EntityComponent::changeName(Text name)
{
    const auto entity = _owner.lock().as<Entity>();
    if (!entity || entity->renameComponent(this, name))
        _name = std::move(name);
}

void EntityComponent::leaveOwner()
{
    _owner = nullptr;
    _name = nullptr;
}

} // namespace dve

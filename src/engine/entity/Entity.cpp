#include "engine/entity/Entity.h"

#include "engine/debug/Logger.h"
#include "engine/entity/PropertyResolver.h"

namespace dve {

namespace {

void letGo(IEntityComponent& component)
{
    if (component.isRegistered())
        component.unregister();
    else if (component.owner())
        component.abandon();
}

} // namespace

void Entity::describe(ClassBuilder<Entity>& type)
{
    type.named("com.dorvik.engine.entity.Entity").extends<IEntity>();
}

Entity::~Entity()
{
    // Components' expressions hold `Self`, which holds the components.
    _selfObject->members().clear();
}

void Entity::initialize(Text name, Text alias)
{
    unlistForExpressions();
    DVObject::initialize(name, std::move(alias));
    if (!name.empty())
        GlobalExpEntities().members().set(name.toName(), _selfObject);
    setDeferring(false);
}

void Entity::destroy()
{
    if (std::exchange(_destroying, true))
        return;
    const Ref<Entity> keepAlive = this;
    _eventDispatcher->dispatchEventWith(DESTROYED_EVENT);

    // Siblings can still be looked up while the hooks run.
    for (const auto& component : lookupComponentsByType(classOf<IEntityComponent>()))
        letGo(*component);
    // A hook may have added another.
    for (const Slot& slot : std::exchange(_components, {}))
        letGo(*slot.component);
    _selfObject->members().clear();
    unlistForExpressions();
    DVObject::destroy();
}

void Entity::changeName(Text name)
{
    if (name.empty())
        return;
    if (isListedForExpressions()) {
        unlistForExpressions();
        GlobalExpEntities().members().set(name.toName(), _selfObject);
    }
    DVObject::changeName(name);
    _selfObject->members().set("name", name);
}

void Entity::setDeferring(bool deferring)
{
    if (deferring || !_deferring) {
        _deferring = deferring;
        return;
    }
    const Ref<Entity> keepAlive = this;
    const bool registeredAny = registerPending();
    _deferring = false;
    if (registeredAny)
        invalidateEntity();
}

bool Entity::registerPending()
{
    for (bool registeredAny = false;; registeredAny = true) {
        const auto slot = std::ranges::find_if(_components, &Slot::pending);
        if (slot == _components.end() || _destroying)
            return registeredAny;
        slot->pending = false;
        Ref(slot->component)->registerOn(this, slot->name);
    }
}

bool Entity::addComponent(const Ref<IEntityComponent>& component, Name name)
{
    if (!component)
        throw TypeError("A component must be specified.");
    if (name.empty())
        Logger::warn(this, "AddComponent",
                     "A component name was not specified. This might cause problems later.");
    if (component->owner()) {
        Logger::error(this, "AddComponent", "The component {} already has an owner. ({})", name,
                      this->name());
        return false;
    }
    if (lookupComponentByName(name)) {
        Logger::error(this, "AddComponent", "A component with name {} already exists on this entity ({}).",
                      name, this->name());
        return false;
    }

    component->setOwner(this);
    component->setName(name);
    _components.push_back({component, name, name, _deferring});
    _selfObject->members().set(name, component);
    if (!_deferring) {
        const Ref<Entity> keepAlive = this;
        Ref(component)->registerOn(this, name);
        invalidateEntity();
    }
    return true;
}

void Entity::removeComponent(const Ref<IEntityComponent>& component)
{
    if (!component || component->owner() != this) {
        Logger::error(this, "removeComponent", "The component {} is not owned by this entity. ({})",
                      component ? component->name() : Text(), name());
        return;
    }
    const Slot* found = findSlot(component.get());
    if (!found) {
        Logger::error(this, "removeComponent", "The component {} was not found on this entity. ({})",
                      component->name(), name());
        return;
    }

    const Ref<Entity> keepAlive = this;
    const Slot removed = *found;
    _components.erase(_components.begin() + (found - _components.data()));
    if (_selfObject->getMember(removed.selfKey) == Value(removed.component))
        _selfObject->members().erase(removed.selfKey);

    const bool wasRegistered = removed.component->isRegistered();
    letGo(*removed.component);
    if (wasRegistered)
        invalidateEntity();
}

void Entity::reset()
{
    const Ref<Entity> keepAlive = this;
    invalidateEntity();
    _eventDispatcher->dispatchEvent(makeRef<EntityEvent>(EntityEvent::ON_RESET));
}

void Entity::invalidateEntity()
{
    const Ref<Entity> keepAlive = this;
    // Components that a hook adds wait for the end of the pass.
    const bool wasDeferring = std::exchange(_deferring, true);
    for (const Slot& slot : std::vector(_components))
        if (slot.component->isRegistered() && slot.component->owner() == this)
            slot.component->reset();
    setDeferring(wasDeferring);
}

bool Entity::renameComponent(const IEntityComponent* component, const Text& name)
{
    if (const auto* holder = lookupComponentByName(name.toName()); holder && holder != component) {
        Logger::error(this, "changeName", "A component with name {} already exists on this entity ({}).",
                      name, this->name());
        return false;
    }
    invalidateEntity();
    Slot* slot = findSlot(component);
    if (slot)
        slot->name = name.toName();
    return slot != nullptr;
}

IEntityComponent* Entity::lookupComponentByName(Name name) const
{
    const auto slot = std::ranges::find(_components, name, &Slot::name);
    return slot == _components.end() ? nullptr : slot->component.get();
}

IEntityComponent* Entity::lookupComponentByType(const Class& type) const
{
    const auto slot =
        std::ranges::find_if(_components, [&](const Slot& slot) { return type.isInstance(slot.component); });
    return slot == _components.end() ? nullptr : slot->component.get();
}

std::vector<Ref<IEntityComponent>> Entity::lookupComponentsByType(const Class& type) const
{
    std::vector<Ref<IEntityComponent>> found;
    for (const Slot& slot : _components)
        if (type.isInstance(slot.component))
            found.push_back(slot.component);
    return found;
}

bool Entity::doesPropertyExist(const Ref<PropertyReference>& reference)
{
    return reference && PropertyResolver(*this, *reference, false).resolve();
}

Value Entity::getProperty(const Ref<PropertyReference>& reference, const Value& defaultValue)
{
    const auto info = reference ? PropertyResolver(*this, *reference, true).reuseOrResolve() : PropertyInfo();
    return info ? info.getValue() : defaultValue;
}

void Entity::setProperty(const Ref<PropertyReference>& reference, const Value& value)
{
    // A write through a path that code makes may wait for what it names; one that a file gives is said.
    if (const auto info = reference
                              ? PropertyResolver(*this, *reference, bool(reference->place())).reuseOrResolve()
                              : PropertyInfo())
        info.setValue(value, *reference);
}

Entity::Slot* Entity::findSlot(const IEntityComponent* component)
{
    const auto slot =
        std::ranges::find_if(_components, [=](const Slot& slot) { return slot.component == component; });
    return slot == _components.end() ? nullptr : &*slot;
}

// A newer entity of the same name may have taken the entry over.
bool Entity::isListedForExpressions() const
{
    return !name().empty() && GlobalExpEntities().getMember(name().toName()) == Value(_selfObject);
}

void Entity::unlistForExpressions()
{
    if (isListedForExpressions())
        GlobalExpEntities().members().erase(name().toName());
}

} // namespace dve

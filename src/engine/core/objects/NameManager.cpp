/*
 * Maps a key to one object, and an alias to the list of its holders. Names and the aliases of
 * unnamed objects share the first map, so one lookup serves both. Adding and removing read the
 * object's current name and alias, so an object must be removed before these change. The
 * references are weak, and an expired one reads as null.
 */
#include "engine/core/objects/NameManager.h"

#include "engine/DVE.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/debug/Logger.h"
#include "engine/entity/IEntity.h"
#include "foundation/Lists.h"

namespace dve {

void NameManager::describe(ClassBuilder<NameManager>& type)
{
    type.named("com.dorvik.engine.core.NameManager");
}

void NameManager::add(IDVObject* object)
{
    const Name name = object->name().toName();
    if (lookup(name))
        Logger::warn(
            this, "add",
            "A DVObject with the name {} already exists. Future lookups by this name will return the newest "
            "object. Did you mean to make an entity a template?",
            name);
    if (DVE::templateManager().VERBOSE_LOGGING)
        Logger::print(this, "Registering DVObject '{}', alias '{}'", object->name(), object->alias());
    // Replaces an older namesake, which does not get the key back when the newer object is
    // removed.
    if (!name.empty())
        _objects[name] = object;
    if (!object->alias().empty())
        addAlias(object);
}

void NameManager::remove(const IDVObject* object)
{
    // The erase count tells whether the object is listed under an alias, which spares the others
    // the search.
    if (_aliased.erase(object) > 0)
        removeAlias(object);
    // The key may belong to a newer namesake by now, and then it stays.
    if (const Name name = object->name().toName(); lookup(name) == object)
        _objects.erase(name);
}

void NameManager::addAlias(IDVObject* object)
{
    const Name alias = object->alias().toName();
    if (object->name().empty() && !lookup(alias))
        _objects[alias] = object;
    Holders& holders = _similarObjects[alias];
    // A pointer new to _aliased is appended without a search. Only one already there is looked
    // for, so adding an object twice lists it once.
    if (_aliased.insert(object).second || !containsItem(holders, object))
        holders.emplace_back(object);
}

void NameManager::removeAlias(const IDVObject* object)
{
    const Name alias = object->alias().toName();
    Holders& holders = _similarObjects[alias];
    eraseLast(holders, object);
    // The key passes to the newest holder left. If unnamed A, B and C share an alias, A answers to
    // it; once A is removed, C does.
    if (lookup(alias) == object) {
        if (holders.empty())
            _objects.erase(alias);
        else
            _objects[alias] = holders.back();
    }
    // Comes last because it ends the reference above. Without it, lookupByAlias would return an
    // empty list instead of null.
    if (holders.empty())
        _similarObjects.erase(alias);
}

IDVObject* NameManager::lookup(Name key) const
{
    const auto found = _objects.find(key);
    return found == _objects.end() ? nullptr : found->second.get();
}

// An unknown key and an object that is not an entity both give null, and the component lookups
// treat them alike.
IEntity* NameManager::lookupEntity(Name key) const
{
    IDVObject* object = lookup(key);
    return object ? object->asEntity() : nullptr;
}

const NameManager::Holders* NameManager::lookupByAlias(Name alias) const
{
    const auto found = _similarObjects.find(alias);
    return found == _similarObjects.end() ? nullptr : &found->second;
}

std::string NameManager::validateName(const std::string& name) const
{
    std::string candidate = name;
    // The suffix goes on the original name: with door and door1 taken, the result is door2.
    // Nothing is reserved, so a second call before the object is added returns the same name.
    for (int suffix = 1; lookup(candidate); ++suffix)
        candidate = name + std::to_string(suffix);
    return candidate;
}

IEntityComponent* NameManager::lookupComponentByName(Name entityKey, Name componentName) const
{
    const IEntity* entity = lookupEntity(entityKey);
    return entity ? entity->lookupComponentByName(componentName) : nullptr;
}

IEntityComponent* NameManager::lookupComponentByType(Name entityKey, const Class& type) const
{
    const IEntity* entity = lookupEntity(entityKey);
    return entity ? entity->lookupComponentByType(type) : nullptr;
}

std::optional<std::vector<Ref<IEntityComponent>>> NameManager::lookupComponentsByType(Name entityKey,
                                                                                      const Class& type) const
{
    const IEntity* entity = lookupEntity(entityKey);
    return entity ? std::optional(entity->lookupComponentsByType(type)) : std::nullopt;
}

} // namespace dve

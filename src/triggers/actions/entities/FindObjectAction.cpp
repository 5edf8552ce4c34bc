/*
 * Searches the name registry for entities by alias or, without an alias, through the whole object
 * list, and keeps those that match the object type. execute() first gathers the candidates in
 * similarObjects, then publishes each chosen one as foundEntity and runs the child, whose
 * expressions read it from there. The child may destroy entities or this action while the list is
 * being walked, so candidates are weak and are tested just before use. foundEntity stays published
 * after a run until stop() or destroy() erases it.
 */
#include "triggers/actions/entities/FindObjectAction.h"

#include "engine/DVE.h"
#include "engine/DVUtil.h"
#include "engine/core/objects/NameManager.h"
#include "engine/core/objects/ObjectTypeManager.h"
#include "engine/entity/ComponentLookup.h"
#include "rendering2D/spatial/IMobileSpatialObject2D.h"
#include "triggers/actions/CurrentActionData.h"

namespace dve {

namespace {

const Name foundEntityKey("foundEntity");

/// The entity's `Self`, from which expressions can then also read its name and alias.
Value labelledSelf(const IEntity& entity)
{
    static const Name nameKey("name"), aliasKey("alias");
    entity.Self()->members().set(nameKey, entity.name());
    entity.Self()->members().set(aliasKey, entity.alias());
    return entity.Self();
}

} // namespace

void FindObjectAction::describe(ClassBuilder<FindObjectAction>& type)
{
    using Self = FindObjectAction;
    type.named("com.orvane.dve.triggers.actions.FindObjectAction")
        .extends<BaseAction>()
        .field("searchMode", &Self::searchMode)
        .field("entityAliasName", &Self::entityAliasName)
        .field("objectTypeName", &Self::objectTypeName)
        .property("action", &Self::action, &Self::setAction)
        .typeHint(IAction::interfaceName)
        .staticProperty("MODE_FOREACHSEARCH", [] { return MODE_FOREACHSEARCH; })
        .staticProperty("MODE_RANDOMSEARCH", [] { return MODE_RANDOMSEARCH; });
}

Value FindObjectAction::execute()
{
    // With neither an alias nor a type, collectNamed() would accept every entity in the registry.
    if (!hasCriteria() || !action())
        return {};
    similarObjects.clear();
    if (entityAliasName.empty())
        collectNamed();
    else
        collectByAlias();
    visitCandidates();
    return {};
}

void FindObjectAction::updateGlobalExpressionProperty()
{
    // No search has run at this point, so the entity is looked up directly and its object type
    // plays no part. Without a match, foundEntity is set to null, not erased.
    IEntity* named = DVE::lookupEntity(entityAliasName);
    publish({named, named ? named->lookupComponentByType<ISpatialObject2D>() : nullptr});
}

void FindObjectAction::clearGlobalExpressionProperty()
{
    CurrentActionData::erase(foundEntityKey);
}

void FindObjectAction::stop()
{
    // The child stops while foundEntity is still published.
    stopAction();
    clearGlobalExpressionProperty();
    ParentAction::stop();
}

void FindObjectAction::destroy()
{
    similarObjects.clear();
    clearGlobalExpressionProperty();
    ParentAction::destroy();
}

void FindObjectAction::visitCandidates()
{
    // A searchMode that is neither of these two runs the child for no candidate.
    if (searchMode == MODE_FOREACHSEARCH) {
        // By position: a child that destroys this action empties the list.
        for (std::size_t index = 0; index < similarObjects.size(); ++index)
            visit(similarObjects[index]);
    } else if (searchMode == MODE_RANDOMSEARCH && !similarObjects.empty()) {
        visit(similarObjects[DVUtil::randomRange(0, static_cast<int>(similarObjects.size()))]);
    }
}

// Taken by value: the child may destroy this action, which clears similarObjects, and a reference
// into that list would then dangle.
void FindObjectAction::visit(Candidate candidate)
{
    if (!candidate.entity || candidate.entity->destroyed())
        return;
    publish(candidate);
    runAction();
}

void FindObjectAction::publish(const Candidate& candidate) const
{
    const IEntity* found = candidate.entity.get();
    CurrentActionData::set(foundEntityKey, found ? labelledSelf(*found) : nullptr);
}

void FindObjectAction::collectByAlias()
{
    if (const auto* holders = DVE::nameManager().lookupByAlias(entityAliasName))
        for (const auto& holder : *holders)
            consider(holder.get());
}

void FindObjectAction::collectNamed()
{
    // The key under which an object counts: its name, or its alias if it has no name. An object
    // named "hero" with the alias "enemy" may be listed under both, but is taken only at "hero",
    // so it becomes one candidate.
    const auto keyOf = [](const IDVObject& object) -> const std::string& {
        return (object.name().empty() ? object.alias() : object.name()).str();
    };
    // A named object may be listed under its alias as well.
    for (const auto& [key, object] : DVE::nameManager().objectList())
        if (object && keyOf(*object.get()) == key.str())
            consider(object.get());
    // The registry has no order of its own, and runs have to repeat.
    std::ranges::sort(similarObjects, [&](const Candidate& a, const Candidate& b) {
        return keyOf(*a.entity.get()) < keyOf(*b.entity.get());
    });
}

void FindObjectAction::consider(IDVObject* object)
{
    const auto hasType = [this](const IMobileSpatialObject2D& spatial) {
        return DVE::objectTypeManager().doesTypeMatch(spatial.objectMask(), objectTypeName.str());
    };
    IEntity* found = object ? object->asEntity() : nullptr;
    // One matching mobile spatial is enough. An entity that has none can be found only while
    // objectTypeName is empty.
    if (found && (objectTypeName.empty() || findComponent<IMobileSpatialObject2D>(*found, hasType)))
        similarObjects.push_back({found});
}

} // namespace dve

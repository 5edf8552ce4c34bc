/*
 * Asks the spatial manager of a centre spatial for what lies in a circle, and reduces the answer
 * to one candidate per entity, at its nearest spatial. execute() resolves the centre, reads the
 * diameter, collects, sorts if asked to, and then visits through the base class, whose visit()
 * comes back to publish() here. The resolved centre, the last diameter and the type mask are kept
 * between runs, so that a search repeated in every tick does not build them anew.
 */
#include "triggers/actions/entities/FindObjectInRangeAction.h"

#include "engine/debug/Logger.h"
#include "triggers/actions/CurrentActionData.h"

namespace dve {

namespace {

const Name foundSpatialKey("foundSpatial");
const Name foundSpatialDistanceKey("foundSpatialDistance");

IEntity* entityOf(const Ref<ISpatialObject2D>& spatial)
{
    const auto component = spatial.as<IEntityComponent>();
    return component ? component->owner() : nullptr;
}

} // namespace

void FindObjectInRangeAction::describe(ClassBuilder<FindObjectInRangeAction>& type)
{
    using Self = FindObjectInRangeAction;
    type.named("com.orvane.dve.triggers.actions.FindObjectInRangeAction")
        .extends<FindObjectAction>()
        .field("spatialReference", &Self::spatialReference)
        .field("searchDistanceReference", &Self::searchDistanceReference)
        .field("sortByClosest", &Self::sortByClosest)
        .staticProperty("MODE_CLOSESTSEARCH", [] { return MODE_CLOSESTSEARCH; });
}

Value FindObjectInRangeAction::execute()
{
    if (!spatialReference || !action() || !hasCriteria() || !entity())
        return {};
    const Ref<IMobileSpatialObject2D> center = searchingSpatial();
    if (!center)
        return {};
    // The distance of the last run serves as the default, beginning with 100.
    _searchDistance = getPropertyReferenceNumber(searchDistanceReference, _searchDistance);
    // Closest mode takes the front of the list, so it depends on the sort below.
    sortByClosest |= searchMode == MODE_CLOSESTSEARCH;

    collectAround(center);
    if (sortByClosest)
        std::ranges::sort(similarObjects, {}, &Candidate::spatialDistance);
    // With an empty list, closest mode falls through to visitCandidates(), which does nothing for
    // it.
    if (searchMode == MODE_CLOSESTSEARCH && !similarObjects.empty())
        visit(similarObjects.front());
    else
        visitCandidates();
    clearStopped();
    return {};
}

void FindObjectInRangeAction::clearGlobalExpressionProperty()
{
    FindObjectAction::clearGlobalExpressionProperty();
    CurrentActionData::erase(foundSpatialKey);
    CurrentActionData::erase(foundSpatialDistanceKey);
}

void FindObjectInRangeAction::destroy()
{
    destroyAndDrop(spatialReference);
    destroyAndDrop(searchDistanceReference);
    _spatial = nullptr;
    FindObjectAction::destroy();
}

// The base's updateGlobalExpressionProperty() also ends here, with a distance of 0.
void FindObjectInRangeAction::publish(const Candidate& candidate) const
{
    FindObjectAction::publish(candidate);
    CurrentActionData::set(foundSpatialKey, candidate.spatialFound.lock());
    CurrentActionData::set(foundSpatialDistanceKey, candidate.spatialDistance);
}

Ref<IMobileSpatialObject2D> FindObjectInRangeAction::searchingSpatial()
{
    // Read before the path is followed: that can run rules that destroy the entity, and entity()
    // would then be null when the error is logged.
    const Text entityName = entity()->name();
    const Ref<IMobileSpatialObject2D> spatial = resolveOnce(spatialReference, _spatial);
    if (spatial && spatial->spatialManager())
        return spatial;
    if (spatial)
        Logger::error(
            this, "execute",
            "Spatial object reference is not pointing to a loaded Spatial. Maybe delay the action call...");
    else
        Logger::error(this, "execute",
                      "Property reference supplied on entity [{}] is not pointing to a Spatial object",
                      entityName);
    return nullptr;
}

const ObjectType* FindObjectInRangeAction::typeMask()
{
    // The exchange stores the current name and compares the one before it, so the mask is rebuilt
    // only after a change. Both names start empty, which leaves the mask null, for a search of any
    // type.
    if (std::exchange(_maskName, objectTypeName) != objectTypeName)
        _mask = objectTypeName.empty() ? nullptr : makeRef<ObjectType>(objectTypeName.str());
    return _mask.get();
}

void FindObjectInRangeAction::collectAround(const Ref<IMobileSpatialObject2D>& center)
{
    similarObjects.clear();
    // The distance is a diameter and the query takes a radius: 100 searches 50 around the centre.
    if (ISpatialManager2D* manager = center->spatialManager())
        manager->queryCircle(center->position(), _searchDistance / 2, typeMask(), _foundSpatials);

    const IEntity* searcher = entityOf(center);
    for (const Ref<ISpatialObject2D>& object : _foundSpatials) {
        IEntity* found = entityOf(object);
        const auto spatial = object.as<IMobileSpatialObject2D>();
        // An entity may own several spatials, so the searcher is left out by entity and not by
        // comparing spatials.
        if (!found || !spatial || found == searcher)
            continue;
        const double distance = (spatial->position() - center->position()).length();
        // A NaN distance has no place in an order, and would break the sort as well as the
        // comparison in noteFound().
        if (!std::isnan(distance) && (entityAliasName.empty() || found->alias() == entityAliasName.str()))
            noteFound(*found, *spatial, distance);
    }
    _foundSpatials.clear();
}

void FindObjectInRangeAction::noteFound(IEntity& found, IMobileSpatialObject2D& spatial, double distance)
{
    const auto known = std::ranges::find_if(
        similarObjects, [&](const Candidate& candidate) { return candidate.entity == &found; });
    // An entity with spatials at distances 40 and 25 gives one candidate, with the spatial at 25,
    // whichever of them comes first.
    if (known == similarObjects.end())
        similarObjects.push_back({&found, &spatial, distance});
    else if (distance < known->spatialDistance)
        *known = {&found, &spatial, distance};
}

} // namespace dve

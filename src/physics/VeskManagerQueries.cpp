/*
 * Answers pixel queries about a level's objects. The world gathers bodies in the shared
 * `_foundBodies`, which takeFoundBodies turns into spatials and empties for the next query; the
 * manager of bodyless objects then adds its own. That second call stands left of `||`, so a found
 * body does not skip it. Rays differ: a body hit ends the search.
 */
#include "engine/core/objects/ObjectType.h"
#include "engine/debug/Logger.h"
#include "physics/VeskManagerComponent.h"
#include "rendering2D/spatial/RayHitInfo.h"

// Each query goes to the world, in its units, and then to the objects that have no body.

namespace dve {

namespace {

// All bits set, as in -1, put the query in every group; without a mask, the same value seeks every
// type.
InteractionFilter queryFilter(const ObjectType* mask)
{
    return {.collisionGroup = -1, .collisionMask = mask ? mask->bits() : -1};
}

Ref<ISpatialObject2D> spatialOf(const RigidBody& body)
{
    return body.userData.lock().as<ISpatialObject2D>();
}

} // namespace

bool VeskManagerComponent::takeFoundBodies(std::string_view query, SpatialList* results)
{
    for (const auto& body : _foundBodies) {
        const auto spatial = spatialOf(*body);
        if (!spatial)
            Logger::error(this, query, "Body user data must contain spatialComponent!");
        else if (results)
            results->push_back(spatial);
    }
    // Counts bodies rather than results: it is true without a results list, and for a body whose
    // spatial is gone.
    const bool found = !_foundBodies.empty();
    _foundBodies.clear();
    return found;
}

bool VeskManagerComponent::queryRectangle(const Rectangle& box, const ObjectType* mask, SpatialList& results)
{
    Rectangle growable = box;
    return queryRectangle(growable, mask, results);
}

bool VeskManagerComponent::queryRectangle(Rectangle& box, const ObjectType* mask, SpatialList& results)
{
    if (_space) {
        // A box 1 wide and 50 high at (0, 0) becomes 11 by 60 at (-5, -5), in the caller's
        // variable too.
        if (box.width <= 1 || box.height <= 1)
            box = box.inflated(5, 5);
        const double toWorld = inverseScale();
        _space->bodiesInBox({box.x * toWorld, box.y * toWorld, box.width * toWorld, box.height * toWorld},
                            queryFilter(mask), _foundBodies);
    }
    const bool foundBody = takeFoundBodies("queryRectangle", &results);
    return _otherItems->queryRectangle(box, mask, results) || foundBody;
}

bool VeskManagerComponent::queryCircle(Point center, double radius, const ObjectType* mask,
                                       SpatialList& results)
{
    if (_space)
        _space->bodiesInCircle(center * inverseScale(), radius * inverseScale(), queryFilter(mask), _foundBodies);
    const bool foundBody = takeFoundBodies("queryCircle", &results);
    return _otherItems->queryCircle(center, radius, mask, results) || foundBody;
}

bool VeskManagerComponent::getObjectsUnderPoint(Point point, SpatialList* results, const ObjectType* mask)
{
    if (_space)
        _space->bodiesUnderPoint(point * inverseScale(), queryFilter(mask), _foundBodies);
    const bool foundBody = takeFoundBodies("getObjectsUnderPoint", results);
    return _otherItems->getObjectsUnderPoint(point, results, mask) || foundBody;
}

bool VeskManagerComponent::getObjectsInRec(const Rectangle& box, SpatialList& results)
{
    Rectangle growable = box;
    const bool found = queryRectangle(growable, nullptr, results);
    // Uses the box as queryRectangle left it, so both searches cover the same area.
    return _otherItems->getObjectsInRec(growable, results) || found;
}

bool VeskManagerComponent::castRay(Point start, Point end, const ObjectType* mask, RayHitInfo* result)
{
    const auto hit =
        _space ? _space->castRay(start * inverseScale(), end * inverseScale(), queryFilter(mask)) : std::nullopt;
    // Bodyless objects are asked only when the ray meets no body, so a body wins even over a
    // nearer one of them.
    if (!hit)
        return _otherItems->castRay(start, end, mask, result);
    if (result) {
        result->time = hit->share;
        result->normal = hit->normal;
        // Only the point is a place in the world and needs turning back into pixels.
        result->position = hit->point * _scale;
        result->hitObject = spatialOf(*hit->shape->body());
    }
    return true;
}

} // namespace dve

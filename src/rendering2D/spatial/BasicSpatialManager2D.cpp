/*
 * Keeps the registered objects as weak references and answers queries by scanning them. The scan,
 * the mask test and the appending are shared in collect, to which a query hands its own geometric
 * test. Point lookups gather candidates by their boxes and then ask the objects themselves.
 * Registration does not keep an object alive, but a result list does.
 */
#include "rendering2D/spatial/BasicSpatialManager2D.h"

#include "engine/DVE.h"
#include "engine/core/objects/ObjectType.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "foundation/Lists.h"
#include "rendering2D/scene/IScene2D.h"

namespace dve {

void BasicSpatialManager2D::describe(ClassBuilder<BasicSpatialManager2D>& type)
{
    type.named("com.dorvik.rendering2D.BasicSpatialManager2D")
        .extends<EntityComponent>()
        .implements<ISpatialManager2D>()
        .method("addSpatialObject", &BasicSpatialManager2D::addSpatialObject)
        .method("removeSpatialObject", &BasicSpatialManager2D::removeSpatialObject);
}

void BasicSpatialManager2D::removeSpatialObject(ISpatialObject2D& object)
{
    // Compares addresses and erases one entry, so an object that was added twice stays listed
    // once.
    const auto found = std::ranges::find(_objectList, &object, &Weak<ISpatialObject2D>::get);
    if (found != _objectList.end())
        _objectList.erase(found);
    else
        Logger::warn(this, "removeSpatialObject", "The object was not found in this spatial manager.");
}

template <class Test>
bool BasicSpatialManager2D::collect(const ObjectType* mask, SpatialList& results, Test passes) const
{
    const std::size_t sizeBefore = results.size();
    for (const auto& entry : _objectList) {
        // The lock is empty once the object is gone. Such an entry is skipped and stays in the
        // list.
        const auto object = entry.lock();
        if (object && (!mask || mask->overlaps(object->objectMask())) && passes(*object))
            results.push_back(object);
    }
    return results.size() > sizeBefore;
}

bool BasicSpatialManager2D::queryRectangle(const Rectangle& box, const ObjectType* mask, SpatialList& results)
{
    const Profiler::Section section("QueryRectangle");
    return collect(mask, results, [&](const ISpatialObject2D& object) {
        const auto extents = object.worldExtents();
        return extents && boxVsBox(*extents, box);
    });
}

bool BasicSpatialManager2D::queryCircle(Point center, double radius, const ObjectType* mask,
                                        SpatialList& results)
{
    const Profiler::Section section("QueryCircle");
    return collect(mask, results, [&](const ISpatialObject2D& object) {
        const auto extents = object.worldExtents();
        // For a box from 0 to 10 on both axes and a radius of 5, the point (14, 14) passes, as the
        // grown box ends at 15, though the corner is about 5.7 away.
        return extents && extents->inflated(radius, radius).contains(center);
    });
}

bool BasicSpatialManager2D::getObjectsUnderPoint(Point point, SpatialList* results, const ObjectType* mask)
{
    SpatialList hits;
    if (!queryCircle(point, 0, mask, hits))
        return false;

    IScene2D* scene = DVE::scene();
    // Works on the local list, so entries that the caller's results held before are neither tested
    // nor erased.
    std::erase_if(hits, [&](const auto& object) { return !object->pointOccupied(point, mask, scene); });
    if (results) {
        results->insert(results->end(), hits.begin(), hits.end());
        if (scene)
            scene->sortSpatials(*results);
    }
    return !hits.empty();
}

bool BasicSpatialManager2D::getObjectsInRec(const Rectangle& box, SpatialList& results)
{
    return collect(nullptr, results, [&](const ISpatialObject2D& object) {
        const auto extents = object.worldExtents();
        // Missing extents count as a hit. The results are searched as they grow, so an object
        // listed twice in the manager is appended once.
        return (!extents || boxVsBox(*extents, box)) && !containsItem(results, &object);
    });
}

} // namespace dve

/*
 * Answers questions about what is where in the world. Chipmunk's tree proposes shapes by their
 * bounds, and visitors then apply the filter and the exact test. The area queries share collect(),
 * which gathers bodies; castRay() and freeShareOfWay() share firstHit(), which keeps the nearest
 * shape along a segment.
 */
#include "platform/rigidbody/Chipmunk.h"
#include "platform/rigidbody/RigidWorld.h"

namespace dve {

template <class Test>
void RigidWorld::collect(const Rectangle& bounds, const InteractionFilter& filter, BodyList& found,
                         Test passes) const
{
    // What the caller already had in the list stays as it is; only the part after it is sorted and
    // rid of duplicates.
    const auto known = std::ssize(found);
    auto visit = [&](const cpShape* handle) {
        const RigidShape& shape = chipmunk::shapeOf(handle);
        if (filter.shouldCollide(shape._filter) && passes(handle))
            found.emplace_back(shape._body);
    };
    // Chipmunk takes a plain function and a pointer, so the visitor travels as that pointer. The
    // rectangle's top goes where Chipmunk expects the smaller y.
    cpSpaceBBQuery(
        _space, cpBBNew(bounds.left(), bounds.top(), bounds.right(), bounds.bottom()), CP_SHAPE_FILTER_ALL,
        [](cpShape* handle, void* visitor) { (*static_cast<decltype(visit)*>(visitor))(handle); }, &visit);

    // A body is found once for each shape that passes. Sorting puts its entries side by side, as
    // unique() needs: serials 5, 2, 5 become 2, 5, 5 and then 2, 5.
    std::ranges::sort(found.begin() + known, found.end(), {}, [](const auto& body) { return body->_serial; });
    found.erase(std::unique(found.begin() + known, found.end()), found.end());
}

template <class Test>
std::optional<RigidWorld::RayHit> RigidWorld::firstHit(Point start, Point end, Test counts) const
{
    std::optional<RayHit> first;
    if (!start.isFinite() || !end.isFinite() || start == end)
        return first;
    const cpVect from = chipmunk::toVector(start);
    auto visit = [&](const cpShape* handle, cpVect point, cpVect normal, double share) {
        RigidShape& shape = chipmunk::shapeOf(handle);
        // Hits do not arrive by distance, so the nearest so far is kept. The distance from the
        // start must be above 0, which leaves out shapes that the segment starts in: it never
        // enters those.
        if ((!first || share < first->share) && counts(shape) && cpShapePointQuery(handle, from, nullptr) > 0)
            first = {share, chipmunk::toPoint(point), chipmunk::toPoint(normal), &shape};
    };
    cpSpaceSegmentQuery(
        _space, from, chipmunk::toVector(end), 0, CP_SHAPE_FILTER_ALL,
        [](cpShape* handle, cpVect point, cpVect normal, double share, void* visitor) {
            (*static_cast<decltype(visit)*>(visitor))(handle, point, normal, share);
        },
        &visit);
    return first;
}

void RigidWorld::bodiesInBox(const Rectangle& box, const InteractionFilter& filter, BodyList& found) const
{
    const auto probe = RigidShape::box(box.size(), box.center());
    if (!probe || box.isEmpty())
        return;
    // The probe has no body, and its corners are already in world units, so the identity places it
    // for the collision test.
    cpShapeUpdate(probe->_handle, cpTransformIdentity);
    collect(box, filter, found,
            [&](const cpShape* shape) { return cpShapesCollide(probe->_handle, shape).count > 0; });
}

void RigidWorld::bodiesInCircle(Point center, double radius, const InteractionFilter& filter,
                                BodyList& found) const
{
    if (!center.isFinite() || !(radius >= 0))
        return;
    // Keeps the bounds finite for an infinite radius.
    const double reach = std::min(radius, 4 * chipmunk::largest);
    collect(Rectangle{center.x, center.y}.inflated(reach, reach), filter, found, [&](const cpShape* shape) {
        // The distance is negative inside a shape, so even a reach of 0 finds the shapes that
        // contain the point.
        return cpShapePointQuery(shape, chipmunk::toVector(center), nullptr) <= reach;
    });
}

void RigidWorld::bodiesUnderPoint(Point point, const InteractionFilter& filter, BodyList& found) const
{
    bodiesInCircle(point, 0, filter, found);
}

std::optional<RigidWorld::RayHit> RigidWorld::castRay(Point start, Point end,
                                                      const InteractionFilter& filter) const
{
    return firstHit(start, end, [&](const RigidShape& shape) { return filter.shouldCollide(shape._filter); });
}

double RigidWorld::freeShareOfWay(const RigidBody& body, Point target) const
{
    const auto hit = firstHit(body.position(), target, [&](const RigidShape& obstacle) {
        return obstacle._body != &body && !obstacle.isSensor() &&
               std::ranges::any_of(body._shapes, [&](const auto& own) {
                   return !own->isSensor() && own->_filter.shouldCollide(obstacle._filter);
               });
    });
    // Going a little further makes sure that the next step starts inside, should nothing stop the body.
    return hit ? std::min(hit->share * 1.001, 1.0) : 1;
}

} // namespace dve

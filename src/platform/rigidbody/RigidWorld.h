#pragma once

#include "foundation/events/Callback.h"
#include "platform/rigidbody/RigidJoint.h"
#include "platform/rigidbody/TouchTracker.h"

struct cpArbiter;
struct cpSpace;

namespace dve {

/// A world of rigid bodies and joints, with a tree of bounding boxes as its broad phase. Nothing in it sleeps.
///
/// Listeners run when a step is over, so they may add, move and remove whatever they like.
class RigidWorld final : public Object {
    DVE_CLASS(RigidWorld)

public:
    using BodyList = std::vector<Ref<RigidBody>>;

    struct RayHit {
        /// 0 at the start of the ray, 1 at its end.
        double share;
        Point point;
        Point normal;
        RigidShape* shape;
    };

    explicit RigidWorld(Point gravity = {});
    ~RigidWorld() override;

    Point gravity() const;
    void setGravity(Point gravity);
    /// The sum of the steps, in seconds.
    double elapsedTime() const { return _elapsedTime; }
    /// One solver corrects both velocities and positions; it runs for the larger of the two counts.
    void step(double seconds, int velocityIterations = 10, int positionIterations = 10);

    /// Adding takes a body or joint out of any other world.
    void add(RigidBody& body);
    void add(RigidJoint& joint);
    /// Makes the body's joints inactive. The next step reports the end of whatever it touched.
    void remove(RigidBody& body);
    void remove(RigidJoint& joint);
    /// Removes all bodies and joints, and reports nothing of it.
    void clear();

    /// In the order of their addition.
    const BodyList& bodies() const { return _bodies; }
    const std::vector<Ref<RigidJoint>>& joints() const { return _joints; }
    /// The bodies that forces move: the dynamic ones.
    BodyList liveBodies() const;
    /// A body without shapes at the origin, to tie joints to.
    RigidBody& staticBody();

    /// Listens to the pairs of bodies that both carry the tag.
    void addListener(Interaction::Phase phase, Interaction::Kind kind, BodyTag& tag,
                     Callback<const Interaction&> callback);
    void removeListeners() { _listeners.clear(); }

    // Queries test exact outlines, sensors included, and the filter's collision group and mask. They append
    // each body once, in the order of addition.

    void bodiesInBox(const Rectangle& box, const InteractionFilter& filter, BodyList& found) const;
    void bodiesInCircle(Point center, double radius, const InteractionFilter& filter, BodyList& found) const;
    void bodiesUnderPoint(Point point, const InteractionFilter& filter, BodyList& found) const;
    /// The first shape that the segment enters.
    std::optional<RayHit> castRay(Point start, Point end, const InteractionFilter& filter) const;

private:
    friend class RigidBody;

    struct Listener {
        Interaction::Phase phase;
        Interaction::Kind kind;
        Ref<BodyTag> tag;
        Callback<const Interaction&> callback;
    };

    bool onTouch(cpArbiter* arbiter);
    void deliverNews();
    /// How much of the way to `target` the body's position can go before it enters a solid shape.
    double freeShareOfWay(const RigidBody& body, Point target) const;
    template <class Test>
    void collect(const Rectangle& bounds, const InteractionFilter& filter, BodyList& found, Test passes) const;
    template <class Test>
    std::optional<RayHit> firstHit(Point start, Point end, Test counts) const;

    cpSpace* _space;
    double _elapsedTime = 0;
    std::uint64_t _nextSerial = 0;
    BodyList _bodies;
    std::vector<Ref<RigidJoint>> _joints;
    Ref<RigidBody> _staticBody = makeRef<RigidBody>(RigidBody::Kind::Static);
    std::vector<Listener> _listeners;
    TouchTracker _tracker;
    std::vector<Interaction> _news;
    std::size_t _newsDelivered = 0;
};

} // namespace dve

/*
 * Runs a Chipmunk space together with the bodies, joints and listeners that belong to it. A step
 * prepares the joints and lets Chipmunk solve; meanwhile onTouch() filters the touching pairs and
 * records them in the tracker. When the solver is done, the tracker turns its records into news,
 * and deliverNews() hands these to the listeners whose phase, kind and tag match. A body or joint
 * is in one world at most, so add() and remove() keep its world pointer and the lists in
 * agreement.
 */
#include "platform/rigidbody/RigidWorld.h"

#include "foundation/Lists.h"
#include "platform/rigidbody/Chipmunk.h"
#include "platform/rigidbody/Surfaces.h"

#include <cstdio>
#include <fcntl.h>
#include <mutex>
#include <unistd.h>

namespace dve {

namespace {

/// A Chipmunk that was built with its checks greets standard output when the first space is made.
void swallowBanner()
{
    // Text that already waits in the buffer goes out first, or the flush below would send it to
    // /dev/null.
    std::fflush(stdout);
    const int output = dup(STDOUT_FILENO);
    if (output < 0)
        return;
    if (const int nowhere = open("/dev/null", O_WRONLY); nowhere >= 0) {
        dup2(nowhere, STDOUT_FILENO);
        close(nowhere);
        cpSpaceFree(cpSpaceNew());
        // The greeting may still be in the buffer, and would appear after all if it were flushed
        // once the output is restored.
        std::fflush(stdout);
        dup2(output, STDOUT_FILENO);
    }
    close(output);
}

cpSpace* newQuietSpace()
{
    // Redirecting the output affects the whole process, so it happens once, even if several
    // threads make their first world together.
    static std::once_flag banner;
    std::call_once(banner, swallowBanner);
    return cpSpaceNew();
}

void addContacts(TouchTracker::Touch& touch, const cpArbiter* arbiter, bool swapped)
{
    const cpContactPointSet set = cpArbiterGetContactPointSet(arbiter);
    // The normal is turned round along with the bodies, so that it fits their order in the touch.
    touch.normal = chipmunk::toPoint(swapped ? cpvneg(set.normal) : set.normal);
    for (const auto& contact : std::span(set.points, static_cast<std::size_t>(set.count))) {
        // A contact is reported midway between the two outlines. Chipmunk's distance is negative
        // in an overlap, so -0.2 is recorded as a penetration of 0.2.
        touch.points[touch.pointCount] = chipmunk::toPoint(cpvlerp(contact.pointA, contact.pointB, 0.5));
        touch.penetrations[touch.pointCount++] = -contact.distance;
    }
}

} // namespace

void RigidWorld::describe(ClassBuilder<RigidWorld>& type)
{
    type.named("RigidWorld")
        .property("gravity", &RigidWorld::gravity, &RigidWorld::setGravity)
        .property("elapsedTime", &RigidWorld::elapsedTime)
        .property("liveBodies", &RigidWorld::liveBodies);
}

RigidWorld::RigidWorld(Point gravity) : _space(newQuietSpace())
{
    setGravity(gravity);
    // Shapes keep Chipmunk's default collision type, 0, so this one handler hears of their pairs.
    cpCollisionHandler* handler = cpSpaceAddCollisionHandler(_space, 0, 0);
    handler->userData = this;
    handler->preSolveFunc = [](cpArbiter* arbiter, cpSpace*, void* world) -> cpBool {
        return static_cast<RigidWorld*>(world)->onTouch(arbiter);
    };
    handler->postSolveFunc = [](cpArbiter* arbiter, cpSpace*, void*) { chipmunk::applyRollingFriction(arbiter); };
}

RigidWorld::~RigidWorld()
{
    // The bodies and joints may outlive the world, so they are detached while the space still
    // exists.
    clear();
    cpSpaceFree(_space);
}

Point RigidWorld::gravity() const
{
    return chipmunk::toPoint(cpSpaceGetGravity(_space));
}

void RigidWorld::setGravity(Point gravity)
{
    if (gravity.isFinite())
        cpSpaceSetGravity(_space, chipmunk::toVector(gravity));
}

void RigidWorld::step(double seconds, int velocityIterations, int positionIterations)
{
    // Written as a negation so that NaN is turned away too.
    if (!(seconds > 0) || !std::isfinite(seconds))
        return;
    // Fields of a joint may have changed since the last step, so each one makes or drops its
    // solver before Chipmunk runs.
    for (const auto& joint : _joints)
        joint->prepareForStep();
    cpSpaceSetIterations(_space, std::max({velocityIterations, positionIterations, 1}));
    cpSpaceStep(_space, seconds);
    for (const auto& body : _bodies)
        if (body->isDynamic())
            body->restrain();
    _elapsedTime += seconds;
    _tracker.finishStep(_news);
    deliverNews();
}

/// Tells whether the two shapes are to push each other.
bool RigidWorld::onTouch(cpArbiter* arbiter)
{
    CP_ARBITER_GET_SHAPES(arbiter, handleA, handleB);
    const RigidShape& a = chipmunk::shapeOf(handleA);
    const RigidShape& b = chipmunk::shapeOf(handleB);
    const bool sensing = a.isSensor() || b.isSensor();
    if (!(sensing ? a._filter.shouldSense(b._filter) : a._filter.shouldCollide(b._filter)))
        return false;

    // Chipmunk may give the pair in either order. Putting the lower serial first gives the same
    // two bodies the same key in each step.
    const bool swapped = a._body->_serial > b._body->_serial;
    RigidBody* first = swapped ? b._body : a._body;
    RigidBody* second = swapped ? a._body : b._body;
    const auto kind = sensing ? Interaction::Kind::Sensor : Interaction::Kind::Collision;
    TouchTracker::Touch touch{{first->_serial, second->_serial, kind}, first, second};
    if (!sensing) {
        addContacts(touch, arbiter, swapped);
        chipmunk::combineMaterials(arbiter);
    }
    _tracker.record(touch);
    return !sensing;
}

// Should a listener throw, the rest of the news goes out after the next step.
void RigidWorld::deliverNews()
{
    // A listener may let go of the last other reference to this world.
    const Ref<RigidWorld> keepAlive = this;
    while (_newsDelivered < _news.size()) {
        // The item is moved out and counted before any listener runs: one that throws does not get
        // it again, and one that calls clear() does not destroy it in use.
        const Interaction item = std::move(_news[_newsDelivered++]);
        // A listener may add or remove listeners, which can move or empty the list. Hence the
        // index instead of iterators, and the copy of the callback that is called.
        for (std::size_t i = 0; i < _listeners.size(); ++i) {
            const Listener& listener = _listeners[i];
            if (listener.phase == item.phase && listener.kind == item.kind &&
                item.body1->hasTag(*listener.tag) && item.body2->hasTag(*listener.tag))
                Callback(listener.callback)(item);
        }
    }
    _news.clear();
    _newsDelivered = 0;
}

void RigidWorld::add(RigidBody& body)
{
    if (body._world == this)
        return;
    // The list takes its reference before the old world drops its own, which may be the last one.
    _bodies.emplace_back(&body);
    if (body._world)
        body._world->remove(body);
    body._world = this;
    body._serial = _nextSerial++;
    cpSpaceAddBody(_space, body._handle);
    for (const auto& shape : body._shapes)
        cpSpaceAddShape(_space, shape->_handle);
}

void RigidWorld::add(RigidJoint& joint)
{
    if (joint._world == this)
        return;
    _joints.emplace_back(&joint);
    if (joint._world)
        joint._world->remove(joint);
    joint._world = this;
}

void RigidWorld::remove(RigidBody& body)
{
    if (body._world != this)
        return;
    // The joints let go of the body before it leaves the space. They stay in the world, but act
    // again only once they are made active and both bodies are back.
    for (const auto& joint : _joints) {
        if (joint->body1() == &body || joint->body2() == &body) {
            joint->active = false;
            joint->disengage();
        }
    }
    for (const auto& shape : body._shapes)
        cpSpaceRemoveShape(_space, shape->_handle);
    cpSpaceRemoveBody(_space, body._handle);
    body._world = nullptr;
    // This may release the last reference, so the body is not touched afterwards.
    eraseLast(_bodies, &body);
}

void RigidWorld::remove(RigidJoint& joint)
{
    if (joint._world != this)
        return;
    joint.disengage();
    joint._world = nullptr;
    eraseLast(_joints, &joint);
}

void RigidWorld::clear()
{
    // Joints go first: removing a body would otherwise turn off the `active` of each joint that is
    // tied to it.
    while (!_joints.empty())
        remove(*_joints.back());
    while (!_bodies.empty())
        remove(*_bodies.back());
    _tracker.forgetAll();
    _news.clear();
    _newsDelivered = 0;
}

RigidWorld::BodyList RigidWorld::liveBodies() const
{
    BodyList live;
    std::ranges::copy_if(_bodies, std::back_inserter(live), [](const auto& body) { return body->isDynamic(); });
    return live;
}

RigidBody& RigidWorld::staticBody()
{
    // Does nothing while the body is here, and brings it back after clear() or remove().
    add(*_staticBody);
    return *_staticBody;
}

void RigidWorld::addListener(Interaction::Phase phase, Interaction::Kind kind, BodyTag& tag,
                             Callback<const Interaction&> callback)
{
    _listeners.push_back({phase, kind, &tag, std::move(callback)});
}

} // namespace dve

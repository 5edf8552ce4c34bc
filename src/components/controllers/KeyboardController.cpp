/*
 * Moves an entity with the arrow keys on each tick and chooses between its walking and idle
 * animations. A tick reads the position through a reference, lets a horizontal and a vertical step
 * change the copy, and writes it back. Fractions of a pixel wait in a remainder between ticks.
 * Collision events on the entity set or lift a block that the vertical step obeys.
 */
#include "components/controllers/KeyboardController.h"

#include "animation/AnimatorComponent.h"
#include "engine/DVE.h"
#include "engine/core/input/InputKey.h"
#include "engine/core/objects/ObjectTypeManager.h"
#include "engine/debug/Logger.h"
#include "physics/CollisionEvent.h"

namespace dve {

namespace {

const Name walkAnimation("Walk"), idleAnimation("Idle");

/// Adds a distance, toward `sign`, to a remainder, and takes out the whole pixels that lie that way.
double takeWholePixels(double& remainder, double sign, double distance)
{
    // A NaN or infinite distance would stay in the remainder and spoil all later sums.
    if (!std::isfinite(distance))
        return 0;
    remainder += sign * distance;
    // Two steps of 0.6 to the right make 0.6, then 1.2: the first returns 0, the second returns 1
    // and keeps 0.2. To the left, -1.2 returns -1 and keeps -0.2.
    const double whole = sign * remainder >= 1 ? std::trunc(remainder) : 0;
    remainder -= whole;
    return whole;
}

} // namespace

void KeyboardController::describe(ClassBuilder<KeyboardController>& type)
{
    using Self = KeyboardController;
    type.named("com.orvane.dve.components.controllers.KeyboardController")
        .extends<TickedComponent>()
        .field("animatorReference", &Self::animatorReference)
        .typeHint("com.dorvik.animation.AnimatorComponent")
        .field("PositionReference", &Self::PositionReference)
        .field("Speed", &Self::Speed)
        .field("directionAngle", &Self::directionAngle);
}

void KeyboardController::onTick(double deltaTime)
{
    const Ref<IEntity> entity = owner();
    std::optional<Point> position = entity ? entity->getProperty(PositionReference).asPoint() : std::nullopt;
    if (!position)
        return;
    // Each result is stored before the two are joined, because || on the calls themselves would
    // skip the vertical step whenever the horizontal one acted.
    const bool movedHorizontally = moveHorizontally(*position, Speed * deltaTime);
    // Runs second, so its angle wins on a diagonal: right and down together face 310, not 180.
    const bool movedVertically = moveVertically(*position, Speed * deltaTime);
    entity->setProperty(PositionReference, *position);
    playUnlessPlaying(movedHorizontally || movedVertically ? walkAnimation : idleAnimation);
}

void KeyboardController::onAdd()
{
    TickedComponent::onAdd();
    EventDispatcher& events = owner()->eventDispatcher();
    events.addEventListener(CollisionEvent::COLLISION_EVENT, {this, &KeyboardController::onCollision});
    events.addEventListener(CollisionEvent::COLLISION_STOPPED_EVENT,
                            {this, &KeyboardController::onCollisionStopped});
    resolveAnimator();
}

void KeyboardController::onReset()
{
    // Finds an animator that was not there yet when this component was added.
    resolveAnimator();
}

void KeyboardController::onRemove()
{
    owner()->eventDispatcher().removeEventListenersOf(this);
    // The references are dropped as well, so they must be set again before the component is used
    // once more.
    animatorReference = nullptr;
    PositionReference = nullptr;
    _animator = nullptr;
    TickedComponent::onRemove();
}

bool KeyboardController::moveHorizontally(Point& position, double distance)
{
    // Right wins when both keys are held.
    const bool goesRight = DVE::isKeyDown(InputKey::RIGHT);
    if (!goesRight && !DVE::isKeyDown(InputKey::LEFT))
        return false;
    position.x += takeWholePixels(_remainder.x, goesRight ? 1 : -1, distance);
    directionAngle = goesRight ? 180 : 45;
    return true;
}

bool KeyboardController::moveVertically(Point& position, double distance)
{
    // A blocked way counts as a key that is not held: with both keys down and the way down
    // blocked, the entity moves up.
    const bool goesDown = DVE::isKeyDown(InputKey::DOWN) && _blocked != Blocked::Down;
    const bool goesUp = DVE::isKeyDown(InputKey::UP) && _blocked != Blocked::Up;
    if (!goesDown && !goesUp)
        return false;
    position.y += takeWholePixels(_remainder.y, goesDown ? 1 : -1, distance);
    directionAngle = goesDown ? 310 : 135;
    return true;
}

void KeyboardController::playUnlessPlaying(Name animation) const
{
    const Ref<AnimatorComponent> animator = _animator.lock();
    if (!animator || !animator->animations)
        return;
    // Only an animation that is not running is started; otherwise each tick would start it afresh.
    const auto* wanted = animator->animations->getMember(animation).as<Animator>();
    if (wanted && !wanted->isAnimating())
        animator->play(animation);
}

void KeyboardController::resolveAnimator()
{
    _animator = owner()->getProperty(animatorReference).as<AnimatorComponent>();
}

void KeyboardController::onCollision(CollisionEvent& event)
{
    // The sine of about 45 degrees.
    constexpr double steep = 0.7;
    Logger::print(this, "Collision Just Happened");
    // Contact with anything but a box gives no normal and leaves the block as it was.
    const std::optional<Point> normal = normalFromBox(event);
    if (normal && normal->y < -steep)
        _blocked = Blocked::Up;
    else if (normal && std::abs(normal->y) < steep)
        _blocked = Blocked::Down;
}

void KeyboardController::onCollisionStopped(CollisionEvent& event)
{
    if (normalFromBox(event))
        _blocked = Blocked::None;
}

std::optional<Point> KeyboardController::normalFromBox(const CollisionEvent& event) const
{
    // The normal points from the collider to the collidee, and this entity may be either.
    const bool isCollider = event.collider && event.collider->owner() == owner();
    const VeskSpatialComponent* other = (isCollider ? event.collidee : event.collider).get();
    if (!other || !DVE::objectTypeManager().doesTypeOverlap(other->collisionType(), "Boxes"))
        return std::nullopt;
    // For a collider, {0, 1} toward the box becomes {0, -1}; a collidee keeps the normal as it is.
    // An event without a normal gives a zero point, not nullopt, so the end of a box contact is
    // still recognised.
    return (event.normal ? event.normal->value : Point()) * (isCollider ? -1 : 1);
}

} // namespace dve

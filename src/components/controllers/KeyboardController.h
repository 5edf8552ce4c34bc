#pragma once

#include "engine/components/TickedComponent.h"

namespace dve {

class AnimatorComponent;
class CollisionEvent;

/// Moves a position with the arrow keys in whole pixels, and plays "Walk" or "Idle". Running into a body of
/// the type "Boxes" blocks the way up or down.
class KeyboardController : public TickedComponent {
    DVE_CLASS(KeyboardController)

public:
    void onTick(double deltaTime) override;

    Ref<PropertyReference> animatorReference;
    Ref<PropertyReference> PositionReference;
    /// Pixels a second.
    double Speed = 0;
    /// Degrees.
    double directionAngle = 0;

protected:
    void onAdd() override;
    void onReset() override;
    void onRemove() override;

private:
    enum class Blocked { None, Up, Down };

    /// Whether a key acted, even if it made no whole pixel.
    bool moveHorizontally(Point& position, double distance);
    bool moveVertically(Point& position, double distance);
    void playUnlessPlaying(Name animation) const;
    void resolveAnimator();

    void onCollision(CollisionEvent& event);
    void onCollisionStopped(CollisionEvent& event);
    /// The contact's normal, pointing away from the other party, if that is a box.
    std::optional<Point> normalFromBox(const CollisionEvent& event) const;

    /// Movement that has not made a whole pixel yet.
    Point _remainder;
    Weak<AnimatorComponent> _animator;
    Blocked _blocked = Blocked::None;
};

} // namespace dve

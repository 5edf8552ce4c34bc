#pragma once

#include "engine/components/TickedComponent.h"

namespace dve {

/// Turns a direction on an isometric grid into a velocity and a facing angle.
///
/// The actions that change the direction look for it under the name "InputController".
class InputControllerComponent : public TickedComponent {
    DVE_CLASS(InputControllerComponent)

public:
    void onTick(double deltaTime) override;

    Ref<PropertyReference> velocityReference;
    /// Pixels a second.
    double speed = 90;
    /// Degrees; it stays as it is while there is no direction.
    int directionAngle = 0;
    /// Each coordinate is -1, 0 or 1.
    Live<Point> velocityDirection;
};

} // namespace dve

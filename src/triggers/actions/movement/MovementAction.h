#pragma once

#include "rendering2D/spatial/IMobileSpatialObject2D.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// The base of actions that steer some of the entity's mobile spatials in every tick.
///
/// Angles are in degrees: 0 points to the right, 90 down.
class MovementAction : public BaseAction {
public:
    MovementAction() : BaseAction(ActionType::PERSISTANT) {}

    void destroy() override;

    /// Component names; one that names no mobile spatial is skipped.
    std::vector<Name> spatials;

protected:
    static Point velocityToward(double direction, double speed);
    static double headingOf(Point offset);
    /// Whether the rotation and the heading agree in whole degrees.
    static bool faces(const IMobileSpatialObject2D& spatial, double heading);
    /// Spins the spatial the shorter way round, and the faster the further it is off; stops it once it
    /// `faces`.
    static void turnToward(IMobileSpatialObject2D& spatial, double heading);

    void findSpatials();
    /// These three reach the spatials of the last `findSpatials`.
    template <class Step>
    void forEachSpatial(Step step) const
    {
        for (std::size_t index = 0; index < _found.size(); ++index)
            if (const auto spatial = _found[index].lock())
                step(*spatial);
    }
    void setVelocities(Point velocity) const;
    void stopTurning() const;

private:
    std::vector<Weak<IMobileSpatialObject2D>> _found;
};

} // namespace dve

#pragma once

#include "engine/core/loop/ITickedObject.h"
#include "triggers/actions/physics/PhysicsAction.h"

namespace dve {

/// Pulls the dynamic bodies nearby toward the outline of one body, in every tick from its run to its stop.
///
/// A body at the distance d accelerates by force ^ `gravityPower` / d². One whose position is on or inside
/// the outline is left alone.
class GravitationalForceAction : public PhysicsAction, public ITickedObject {
    DVE_CLASS(GravitationalForceAction)

public:
    Value execute() override;
    void stop() override;
    void destroy() override;

    void onTick(double deltaTime) override;
    bool ignoreTimeScale() const override { return _ignoreTimeScale; }
    void setIgnoreTimeScale(bool ignore) override { _ignoreTimeScale = ignore; }

    Ref<ExpressionReference> gravitationalForceExp = makeRef<ExpressionReference>("60");
    double gravityPower = 6;
    Ref<ExpressionReference> maxDistanceExp = makeRef<ExpressionReference>("100");

private:
    void pull(RigidBody& pulled, const RigidBody& attractor, double seconds);
    void leaveLoop();

    /// A speck that is put on each body's position in turn, to measure from.
    Ref<RigidBody> _samplePoint;
    bool _running = false;
    bool _ignoreTimeScale = false;
};

} // namespace dve

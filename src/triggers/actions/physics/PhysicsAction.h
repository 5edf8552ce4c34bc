#pragma once

#include "physics/IVesk2DSpatialComponent.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// The base of actions on one physics body. Their amounts are in the world's own units, not pixels or
/// degrees.
class PhysicsAction : public BaseAction {
public:
    void destroy() override;

    /// Followed until it first leads to a physics spatial, which is then kept.
    Ref<PropertyReference> spatialReference;

protected:
    void findSpatial() { resolveOnce(spatialReference, _spatial); }
    /// Null until a spatial has been found, and while that has no body.
    Ref<RigidBody> body() const { return _spatial ? _spatial->body() : nullptr; }

private:
    Weak<IVesk2DSpatialComponent> _spatial;
};

} // namespace dve

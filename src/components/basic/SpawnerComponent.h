#pragma once

#include "engine/entity/EntityComponent.h"

namespace dve {

/// Makes entities from a template at its own entity's position, moving in one of four directions.
class SpawnerComponent final : public EntityComponent {
    DVE_CLASS(SpawnerComponent)

public:
    void createNewInstance();

    Text templateName;
    /// In pixels per second.
    double velocitySpeed = 150;
    /// Read on this entity: a point, and a direction in degrees. Without the point, the new entity keeps its
    /// template's position.
    Ref<PropertyReference> copyPositionRef;
    Ref<PropertyReference> copyDirectionRef;
    /// Written on the new entity.
    Ref<PropertyReference> destPositionRef;
    Ref<PropertyReference> destVelocityRef;
    Ref<PropertyReference> destDirectionRef;
    Live<Point> positionOffset;
    /// What the latest entity was given, by path.
    Ref<Dictionary> params = makeRef<Dictionary>();

private:
    std::vector<std::pair<Value, Value>> refillParams();
};

} // namespace dve

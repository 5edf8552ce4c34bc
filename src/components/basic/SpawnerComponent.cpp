/*
 * Spawns an entity from a named template and hands it start values read from the spawner's own
 * entity. A spawn first rebuilds the parameters: the position plus an offset, a velocity from the
 * direction's band, and the direction itself. Each value goes both into a dictionary kept for
 * reading and into the list for the entity maker.
 */
#include "components/basic/SpawnerComponent.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"

namespace dve {

namespace {

/// Zero outside the four bands, and on the borders between them.
Point headingFor(double direction)
{
    // Angles are not wrapped: 90 gives {-1, 0}, while 350 or -10 falls outside the bands and gives
    // no movement.
    if (direction >= 0 && direction < 40)
        return {0, 1};
    if (direction > 40 && direction < 120)
        return {-1, 0};
    if (direction > 120 && direction < 200)
        return {0, -1};
    if (direction > 200 && direction < 320)
        return {1, 0};
    return {};
}

} // namespace

void SpawnerComponent::describe(ClassBuilder<SpawnerComponent>& type)
{
    using Self = SpawnerComponent;
    const std::string& point = classOf<PointObject>().dottedName();
    type.named("com.orvane.dve.components.SpawnerComponent")
        .extends<EntityComponent>()
        .field("templateName", &Self::templateName)
        .field("velocitySpeed", &Self::velocitySpeed)
        .field("copyPositionRef", &Self::copyPositionRef)
        .typeHint(point)
        .field("copyDirectionRef", &Self::copyDirectionRef)
        .typeHint(point)
        .field("destPositionRef", &Self::destPositionRef)
        .typeHint(point)
        .field("destVelocityRef", &Self::destVelocityRef)
        .typeHint(point)
        .field("destDirectionRef", &Self::destDirectionRef)
        .typeHint(point)
        .field("positionOffset", &Self::positionOffset)
        .field("params", &Self::params)
        .method("createNewInstance", &Self::createNewInstance);
}

void SpawnerComponent::createNewInstance()
{
    const Ref<Object> keepAlive = this;
    // The parameters are rebuilt only when there is a name, so a call without one leaves the
    // former params in place.
    if (templateName.empty())
        Logger::error(this, "createNewInstance",
                      "There needs to be a template name set to spawn a new entity!");
    else if (!DVE::makeEntity(templateName.str(), refillParams()))
        Logger::error(this, "createNewInstance",
                      "Fatal Error - The template specified could not be spawned!");
}

std::vector<std::pair<Value, Value>> SpawnerComponent::refillParams()
{
    const Ref<IEntity> entity = owner();
    const auto position = entity ? entity->getProperty(copyPositionRef).asPoint() : std::nullopt;
    // Without an owner the direction is 0, which still counts as the heading {0, 1}; only the
    // position is then left out.
    const double direction = entity ? entity->getProperty(copyDirectionRef).toNumber() : 0;

    // A new dictionary, not a cleared one, so whoever still holds the former one keeps its values.
    params = makeRef<Dictionary>();
    std::vector<std::pair<Value, Value>> parameters;
    const auto hand = [&](const Ref<PropertyReference>& destination, const Value& value) {
        if (!destination)
            return;
        params->members().set(destination->property().toName(), value);
        parameters.emplace_back(destination, value);
    };
    if (position)
        hand(destPositionRef, *position + *positionOffset);
    // A direction of 250 at speed 150 gives {1, 0} * 150 = {150, 0}.
    hand(destVelocityRef, headingFor(direction) * velocitySpeed);
    hand(destDirectionRef, direction);
    return parameters;
}

} // namespace dve

#pragma once

#include "engine/core/objects/SpawnGroup.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Makes an entity from a template. Its group, place and data are set before its components register.
class SpawnEntity : public BaseAction {
    DVE_CLASS(SpawnEntity)

public:
    /// Gives the new entity. A failure is logged, but for a template that names nothing, which was said.
    Value execute() override;
    void destroy() override;

    /// The template, and the new entity's alias.
    Text entityName;
    /// Without it the new entity has no name.
    Ref<ExpressionReference> newEntityNameExp;
    Name spawnGroupName = defaultSpawnGroupName;
    Ref<ExpressionReference> positionXExp = makeRef<ExpressionReference>("0");
    Ref<ExpressionReference> positionYExp = makeRef<ExpressionReference>("0");
    /// The rotation, in whole degrees.
    Ref<ExpressionReference> directionExp = makeRef<ExpressionReference>("0");
    /// Adds the position and rotation of the spawning entity's first mobile spatial, if it has one.
    bool relativeToEntity = false;
    /// The new entity's data component that receives every key of the one at `dataComponentReference`.
    Name dataComponentName;
    Ref<PropertyReference> dataComponentReference;

private:
    Ref<IEntity> buildDeferred();
    /// A template that a file names and that no file or factory has is a fault of the file: every spawn would
    /// fail.
    void entityNameRead(const XmlNode& element);
    void place(const IEntity& spawned, Point position, double rotation) const;
    void copyData(const IEntity& spawned) const;

    /// The template that the file names and that nothing has, as was said.
    Text _namesNothing;
};

} // namespace dve

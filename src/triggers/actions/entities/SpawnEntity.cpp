#include "triggers/actions/entities/SpawnEntity.h"

#include "engine/DVE.h"
#include "engine/components/DataComponent.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/debug/Logger.h"
#include "engine/entity/ComponentLookup.h"
#include "engine/serialization/Serializer.h"
#include "engine/util/DynamicObjectUtil.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"
#include "rendering2D/spatial/IMobileSpatialObject2D.h"

namespace dve {

void SpawnEntity::describe(ClassBuilder<SpawnEntity>& type)
{
    using Self = SpawnEntity;
    type.named("com.orvane.dve.triggers.actions.SpawnEntity")
        .extends<BaseAction>()
        .field("entityName", &Self::entityName)
        .keepsPlace(&Self::entityNameRead)
        .field("newEntityNameExp", &Self::newEntityNameExp)
        .field("spawnGroupName", &Self::spawnGroupName)
        .field("positionXExp", &Self::positionXExp)
        .field("positionYExp", &Self::positionYExp)
        .field("directionExp", &Self::directionExp)
        .field("relativeToEntity", &Self::relativeToEntity)
        .field("dataComponentName", &Self::dataComponentName)
        .field("dataComponentReference", &Self::dataComponentReference);
}

Value SpawnEntity::execute()
{
    // That it names nothing was said where it is written.
    if (!_namesNothing.empty() && entityName == _namesNothing)
        return {};
    if (entityName.empty()) {
        Logger::error(this, "execute", "There needs to be an entity name set to perform a spawn!");
        return {};
    }
    const int direction = getExpressionValue(directionExp).toInt32();
    const Point position{getExpressionValue(positionXExp).toNumber(),
                         getExpressionValue(positionYExp).toNumber()};
    const Text name = getExpressionValue(newEntityNameExp).toText();
    // Reading a property can start rules that destroy the entity.
    if (isDestroyed())
        return {};

    const Ref<IEntity> spawned = buildDeferred();
    if (!spawned) {
        Logger::error(this, "execute", "Error - The entity [{}] could not be spawned!", entityName);
        return {};
    }
    spawned->setOwningGroup(findOrCreateGroup(spawnGroupName).get());
    place(*spawned, position, direction);
    copyData(*spawned);
    spawned->initialize(name, entityName);
    return spawned;
}

void SpawnEntity::destroy()
{
    for (auto* expression : {&newEntityNameExp, &positionXExp, &positionYExp, &directionExp})
        destroyAndDrop(*expression);
    destroyAndDrop(dataComponentReference);
    BaseAction::destroy();
}

void SpawnEntity::entityNameRead(const XmlNode& element)
{
    _namesNothing = {};
    // A build takes in all of its file before it begins, and the factories are the game's own: so the name is
    // checked as it is read, and not once the action is handed its entity, which a flow action does only when
    // it runs.
    if (entityName.empty() || DVE::templateManager().canSpawn(entityName.str()))
        return;
    _namesNothing = entityName;
    Serializer::instance().reportFieldFault(
        this, element, fmt::format("the spawn makes nothing: no entity or template is named {}", entityName));
}

Ref<IEntity> SpawnEntity::buildDeferred()
{
    // What a level file describes is built as the file has it, in every build, so that a modder's change
    // takes, and what is wrong in it is named where it is written.
    TemplateManager& templates = DVE::templateManager();
    if (const XmlNode stored = templates.getXML(entityName.str(), "template", "entity"))
        return templates.instantiateTemplateFromXML(stored, entityName);
    return templates.instantiateEntityFromCallBack(entityName.str(), {}, false);
}

void SpawnEntity::place(const IEntity& spawned, Point position, double rotation) const
{
    const Ref<IEntity> spawner = relativeToEntity ? entity() : nullptr;
    if (const auto* origin = spawner ? spawner->lookupComponentByType<IMobileSpatialObject2D>() : nullptr) {
        position += origin->position();
        rotation += origin->rotation();
    }
    for (const auto& spatial : componentsOfType<IMobileSpatialObject2D>(spawned)) {
        spatial->setPosition(position);
        spatial->setRotation(rotation);
    }
    for (const auto& renderer : componentsOfType<DisplayObjectRenderer>(spawned)) {
        renderer->updateTransform(true);
        renderer->setLayerIndex(0);
    }
}

void SpawnEntity::copyData(const IEntity& spawned) const
{
    const Ref<IEntity> spawner = entity();
    if (!spawner || dataComponentName.empty() || !dataComponentReference)
        return;
    const Value target = spawned.lookupComponentByName(dataComponentName);
    const Value source = spawner->getProperty(dataComponentReference);
    const auto isOtherThanData = [](const Value& end) { return !end.isNone() && !end.as<DataComponent>(); };
    if (isOtherThanData(target) || isOtherThanData(source))
        Logger::warn(this, "execute", "Could not copy data to new entity because no Data Components found.");
    else if (target.isObject() && source.isObject())
        DynamicObjectUtil::copyDynamicObject(*source.object(), *target.object());
}

} // namespace dve

#include "engine/EngineTypes.h"

#include "ads/AdsTypes.h"
#include "animation/AnimationTypes.h"
#include "components/basic/BasicTypes.h"
#include "components/controllers/ControllerComponentTypes.h"
#include "components/interaction/InteractionTypes.h"
#include "components/stateMachine/StateMachineTypes.h"
#include "engine/DVE.h"
#include "engine/components/AnimatedComponent.h"
#include "engine/components/DataComponent.h"
#include "engine/components/ThinkingComponent.h"
#include "engine/components/TickedComponent.h"
#include "engine/components/lists/ListDataComponent.h"
#include "engine/controllers/ControllerTypes.h"
#include "engine/core/OrderedArray.h"
#include "engine/core/input/InputMap.h"
#include "engine/core/levels/LevelManager.h"
#include "engine/core/loop/DVTimerObject.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/core/objects/DVSet.h"
#include "engine/core/objects/ObjectType.h"
#include "engine/resource/ResourceTypes.h"
#include "engine/scripting/ExpressionReference.h"
#include "engine/util/DynamicObjectUtil.h"
#include "engine/util/ImageUtil.h"
#include "engine/util/Point3D.h"
#include "foundation/Runtime.h"
#include "foundation/reflection/ClassRegistry.h"
#include "gpu2D/Gpu2DTypes.h"
#include "physics/PhysicsTypes.h"
#include "platform/PlatformTypes.h"
#include "rendering2D/Rendering2DTypes.h"
#include "screens/BaseScreen.h"
#include "screens/BaseScreenG2D.h"
#include "sound/SoundTypes.h"
#include "states/StatesTypes.h"
#include "triggers/TriggerTypes.h"
#include "vos/VosTypes.h"
#include "vos/controllers/ControllerConditionTypes.h"

namespace dve {

namespace {

void registerCoreTypes(ClassRegistry& registry)
{
    registry.add<DVE, DVGroup, DVSet, DVTimerObject, ObjectType, OrderedArray, OrderedArrayUtils, InputKey,
                 InputMap>();
    registry.add<DynamicObjectUtil, ImageUtil>();
    registry.add<IEntity, EntityEvent, PropertyReference, ExpressionReference, LevelEvent, TemplateEvent>();
    registry.add<AnimatedComponent, DataComponent, ListDataComponent, ThinkingComponent, TickedComponent>();
    registry.add<BaseScreen, BaseScreenG2D, Point3D>();
}

} // namespace

void registerEngineTypes()
{
    ClassRegistry& registry = Runtime::get<ClassRegistry>();
    registerPlatformTypes(registry);
    registerCoreTypes(registry);
    registerResourceTypes(registry);
    registerSoundTypes(registry);
    registerRendering2DTypes(registry);
    registerGpu2DTypes(registry);
    registerPhysicsTypes(registry);
    registerTriggerTypes(registry);
    registerVosTypes(registry);
    registerStateMachineTypes(registry);
    registerStatesTypes(registry);
    registerAdsTypes(registry);
    registerControllerTypes(registry);
    registerControllerConditionTypes(registry);
    registerControllerComponentTypes(registry);
    registerInteractionTypes(registry);
    registerAnimationTypes(registry);
    registerBasicTypes(registry);
}

} // namespace dve

/*
 * Adds the trigger components, the kinds of action, their base class and the concrete actions to a
 * class registry in one call. The calls for concrete actions follow the folders of the headers
 * above, with two calls each for properties and movement. Including a header registers nothing by
 * itself: a new action needs its include and its name in one of the calls.
 */
#include "triggers/TriggerTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "triggers/LogicMapComponent.h"
#include "triggers/RulesComponent.h"
#include "triggers/TriggerComponent.h"
#include "triggers/actions/ActionType.h"
#include "triggers/actions/BaseAction.h"
#include "triggers/actions/entities/DestroyAction.h"
#include "triggers/actions/entities/FindObjectInRangeAction.h"
#include "triggers/actions/entities/SpawnBullet.h"
#include "triggers/actions/entities/SpawnEntity.h"
#include "triggers/actions/external/GoToURLAction.h"
#include "triggers/actions/external/LocalStorageAction.h"
#include "triggers/actions/external/URLLoaderAction.h"
#include "triggers/actions/flow/ConditionalTriggerAction.h"
#include "triggers/actions/flow/GroupTriggerAction.h"
#include "triggers/actions/flow/LogAction.h"
#include "triggers/actions/flow/LoopAction.h"
#include "triggers/actions/flow/TimerAction.h"
#include "triggers/actions/game/ChangeLevelAction.h"
#include "triggers/actions/game/PauseGameAction.h"
#include "triggers/actions/game/SimulateInputAction.h"
#include "triggers/actions/game/TimeShiftAction.h"
#include "triggers/actions/game/UnPauseGameAction.h"
#include "triggers/actions/media/ChangeImageAction.h"
#include "triggers/actions/media/PlaySoundAction.h"
#include "triggers/actions/media/TrackEntityAction.h"
#include "triggers/actions/movement/ChangeVelocityAction.h"
#include "triggers/actions/movement/DirectionActions.h"
#include "triggers/actions/movement/MoveAction.h"
#include "triggers/actions/movement/MoveTowardAction.h"
#include "triggers/actions/movement/RotateTowardAction.h"
#include "triggers/actions/physics/ApplyAngularImpulseAction.h"
#include "triggers/actions/physics/ApplyImpulseAction.h"
#include "triggers/actions/physics/GravitationalForceAction.h"
#include "triggers/actions/properties/ConstrainProperty.h"
#include "triggers/actions/properties/InterpolateAction.h"
#include "triggers/actions/properties/ListAction.h"
#include "triggers/actions/properties/MethodInvoker.h"
#include "triggers/actions/properties/PropertySetter.h"
#include "triggers/actions/properties/TogglePropertyAction.h"

namespace dve {

void registerTriggerTypes(ClassRegistry& registry)
{
    // The names in these classes' descriptions do not share one prefix, so a registered name
    // cannot be worked out from the C++ name.
    registry.add<LogicMapComponent, RulesComponent, TriggerComponent>();
    // ActionType is registered for its two constants, which reflection reaches as static
    // properties of the class. BaseAction is also the class that actionIn tests for before its
    // quick cast.
    registry.add<ActionType, BaseAction>();
    registry.add<ConstrainProperty, InterpolateAction, PropertySetter, TogglePropertyAction>();
    registry.add<ListAction, MethodInvoker>();
    registry.add<ConditionalTriggerAction, GroupTriggerAction, LogAction, LoopAction, TimerAction>();
    registry
        .add<ChangeLevelAction, PauseGameAction, SimulateInputAction, TimeShiftAction, UnPauseGameAction>();
    registry.add<GoToURLAction, LocalStorageAction, URLLoaderAction>();
    // FindObjectAction has no include under its own name above, so its declaration arrives through
    // another header. Check for that before an include is removed.
    registry.add<DestroyAction, FindObjectAction, FindObjectInRangeAction, SpawnBullet, SpawnEntity>();
    registry.add<ApplyAngularImpulseAction, ApplyImpulseAction, GravitationalForceAction>();
    registry.add<ChangeImageAction, PlaySoundAction, TrackEntityAction>();
    registry.add<ChangeVelocityAction, MoveAction, MoveTowardAction, RotateTowardAction>();
    // These five have no includes under their own names either. DirectionActions.h is the one
    // action header above whose name matches no registered class.
    registry.add<ChangeDirectionDown, ChangeDirectionLeft, ChangeDirectionRight, ChangeDirectionUp,
                 StopMovement>();
}

} // namespace dve

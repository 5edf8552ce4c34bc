/*
 * Turns hand-written tables of type names into records in the `ClassRegistrar`. Each list's
 * constructor hands its table to `offerToEditor`, which joins package and name, looks the class up
 * by that text and registers it with its kind and label. The list objects keep nothing themselves;
 * what remains after construction lives in the registrar. The names are plain strings that the
 * compiler cannot check, so whoever renames or moves a class must change its entry here too.
 */
#include "game/classLists/ClassLists.h"

#include "engine/serialization/TypeUtility.h"
#include "game/classLists/ClassRegistrar.h"

namespace quillmoor {

using namespace dve;

namespace {

using enum ClassRegistrarTypes;

// One entry of a table. The constructor is deliberately usable as an implicit conversion, so a
// bare string is a type without a label and a braced pair is a type with one. The braces therefore
// decide the meaning: `{"PropertyTransition", "Transition"}` lists two types, whereas
// `{{"BasicInputState", "KeyInputState"}}` lists one type, `BasicInputState`, with the label
// `KeyInputState`. Dropping the inner braces still compiles, but looks up a second class.
struct ListedType {
    ListedType(const char* name, const char* label = "") : name(name), label(label) {}

    // The class name without its package. Not owned: the tables pass string literals, which last
    // as long as the program.
    const char* name;
    // Empty when the editor is to show the type's own name. It must not be null, because
    // registering it makes a `std::string` from it.
    const char* label;
};

/// Types of one kind and package.
struct ListedRun {
    // Holds for the whole run, so a package whose types are of several kinds needs a run for each.
    // `com.dorvik.components.stateMachine`, for one, appears under COMPONENTS, STATES,
    // STATE_TRANSITIONS and GENERIC.
    ClassRegistrarTypes kind;
    // Written without a dot at the end; `offerToEditor` puts the dot between package and name.
    const char* package;
    // Registered in this order.
    std::vector<ListedType> types;
};

// Registers the types of all runs under one plug-in identifier. The runs need to live only for the
// duration of the call, since the registrar copies the identifier and the label into strings of
// its own. Of the class it keeps just the address, so the class object must outlive the
// registration. Nothing is compared with earlier records: building the same list twice records its
// types twice.
void offerToEditor(const std::string& pluginId, std::initializer_list<ListedRun> runs)
{
    // The package `com.dorvik.vesk` and the name `VeskUtils` give the lookup
    // `com.dorvik.vesk.VeskUtils`. Kind and package come from the run, name and label from the
    // entry.
    for (const auto& [kind, package, types] : runs)
        for (const auto& [name, label] : types)
            ClassRegistrar::instance().registerClass(
                TypeUtility::getClassFromName(fmt::format("{}.{}", package, name)), pluginId, kind, label);
}

} // namespace

void DVEClassList::describe(ClassBuilder<DVEClassList>& type)
{
    // No base is named here, unlike in `Quillmoor::describe`; the class derives directly from
    // `dve::Object`.
    type.named("DVEClassList");
}

// Several packages come back in more than one run. The registrar appends, so the order of the runs
// is the order that `registrations()` returns, and merging runs of the same package and kind would
// change it. Labels are given to the actions and to `BasicState`; the other types go by their own
// names.
DVEClassList::DVEClassList(const std::string& pluginId)
{
    // clang-format off
    offerToEditor(pluginId, {
        {ACTIONS, "com.dorvik.triggers.actions", {{"PropertySetter", "Change Property"},
            {"ConstrainProperty", "Constrain Property"}, {"ChangeImageAction", "Change Image"},
            {"InterpolateAction", "Interpolate Property"}, {"SimulateInputAction", "Simulate Input"},
            {"ListAction", "Change List"}, {"PauseGameAction", "Pause Game"},
            {"UnPauseGameAction", "Un-Pause Game"}, {"TimeShiftAction", "Time Shift"},
            {"ApplyImpulseAction", "Physics Impulse"},
            {"ApplyAngularImpulseAction", "Physics Angular Impulse"},
            {"GravitationalForceAction", "Physics Gravity Force"}, {"MethodInvoker", "Call Method"}}},
        {COMPONENTS, "com.dorvik.rendering2D", {"SpriteRenderer"}},
        {COMPONENTS, "com.dorvik.rendering2D.spritesheet", {"SpriteSheetComponent",
            "ClipSpriteSheetComponent"}},
        {COMPONENTS, "com.dorvik.rendering2D", {"BitmapShapeRenderer", "ClipSpriteRenderer",
            "SpriteSheetRenderer", "ParallaxRendererComponent", "ScrollingBitmapRenderer",
            "UITextRendererComponent", "Scale9SpriteRenderer"}},
        {COMPONENTS, "com.dorvik.gpu2D", {"SpriteRendererG2D"}},
        {COMPONENTS, "com.dorvik.rendering2D.spritesheet", {"MultiImageSpriteSheetComponent"}},
        {COMPONENTS, "com.dorvik.gpu2D.spritesheet", {"SpriteSheetComponentG2D",
            "ClipSpriteSheetComponentG2D"}},
        {COMPONENTS, "com.dorvik.gpu2D", {"BitmapShapeRendererG2D", "ClipSpriteRendererG2D",
            "SpriteSheetRendererG2D", "ScrollingBitmapRendererG2D", "BitmapRendererG2D",
            "DisplayObjectRendererG2D", "UITextRendererComponentG2D"}},
        {COMPONENTS, "com.dorvik.gpu2D.spritesheet", {"SpriteContainerComponentG2D"}},
        {COMPONENTS, "com.dorvik.gpu2D", {"ParallaxRendererComponentG2D", "Scale9SpriteRendererG2D"}},
        {COMPONENTS, "com.dorvik.triggers", {"TriggerComponent"}},
        {COMPONENTS, "com.dorvik.components.basic", {"EventSoundTrigger", "HealthComponent"}},
        {COMPONENTS, "com.dorvik.components.stateMachine", {"FSMComponent", "MachineDescription",
            "ThinkingMachineInstance"}},
        {COMPONENTS, "com.dorvik.engine.components", {"ThinkingComponent", "DataComponent",
            "ListDataComponent", "ListControlComponent"}},
        {COMPONENTS, "com.dorvik.sound", {"BackgroundMusicComponent"}},
        {COMPONENTS, "com.dorvik.vesk", {"VeskSpatialComponent", "VeskManagerComponent", "VeskDebugRenderer",
            "VeskMaterialManager"}},
        {COMPONENTS, "com.dorvik.vesk.constraints", {"VeskAngleJointComponent", "VeskConstraintComponent",
            "VeskDistanceJointComponent", "VeskLineJointComponent", "VeskMotorJointComponent",
            "VeskPivotJointComponent", "VeskWeldJointComponent", "VeskMouseConstraintComponent"}},
        {COMPONENTS, "com.dorvik.animation", {"TweenComponent", "TweenController", "AnimatorComponent"}},
        {COMPONENTS, "com.dorvik.rendering2D", {"AnimationController"}},
        {STATES, "com.dorvik.components.stateMachine", {{"BasicState", "GenericState"}, "DeathState",
            "DelayState"}},
        {STATE_TRANSITIONS, "com.dorvik.components.stateMachine", {"PropertyTransition", "Transition"}},
        {SCREENS, "com.dorvik.screens", {"BaseScreen", "BaseScreenG2D"}},
        {GENERIC, "com.dorvik.components.stateMachine", {"BasicThinkingState"}},
        {GENERIC, "com.dorvik.rendering2D.ui", {"SceneView"}},
        {GENERIC, "com.dorvik.rendering2D", {"DisplayObjectScene", "BitmapDataScene"}},
        {GENERIC, "com.dorvik.rendering2D.spritesheet", {"CachedFramesData", "FrameNote"}},
        {GENERIC, "com.dorvik.rendering2D", {"Camera"}},
        {GENERIC, "com.dorvik.rendering2D.spritesheet", {"CachedFramesDataClip"}},
        {GENERIC, "com.dorvik.gpu2D", {"SceneViewG2D", "SceneViewG2DSprite", "DisplayObjectSceneG2D",
            "DisplayObjectSceneLayerG2D", "IGPURenderer", "InitializationUtilG2D",
            "ResourceTextureManagerG2D"}},
        {GENERIC, "com.dorvik.gpu2D.spritesheet", {"CachedFramesDataG2D"}},
        {GENERIC, "com.dorvik.gpu2D", {"CameraG2D"}},
        {GENERIC, "com.dorvik.engine.util", {"ImageUtil"}},
        {GENERIC, "com.dorvik.animation", {"Animator", "FrameAnimator", "PointAnimator", "AnimatorType",
            "Tween"}},
        {GENERIC, "com.dorvik.components.stateMachine", {"Machine"}},
        {GENERIC, "com.dorvik.engine.core", {"InputMap"}},
        {GENERIC, "com.dorvik.rendering2D", {"ICopyPixelsRenderer", "ISpriteSheetRenderer"}},
        {GENERIC, "com.dorvik.rendering2D.spritesheet", {"ISpriteSheet", "ISpriteSheetDivider",
            "ISpriteSheetNamedFramesDivider", "CellCountDivider", "FixedSizeDivider"}},
        {GENERIC, "com.dorvik.engine.resource", {"ClipResource", "ImageResource", "SoundResource",
            "DataResource"}},
        {GENERIC, "com.dorvik.rendering2D.spritesheet", {"TexturePackerSheetDivider"}},
        {GENERIC, "com.dorvik.engine.resource", {"JSONResource", "WAVResource", "ExternalResourceBundle",
            "ExternalResourceFile", "ExternalResourceManager"}},
        {GENERIC, "com.dorvik.engine.core", {"OrderedArray"}},
        {GENERIC, "com.dorvik.engine.util", {"OrderedArrayUtils", "DynamicObjectUtil"}},
        {GENERIC, "com.dorvik.engine.core", {"DVTimerObject"}},
        {GENERIC, "com.dorvik.vesk", {"CircleCollisionShape", "CollisionShape", "CircleCollisionShape",
            "PolygonCollisionShape"}},
        {GENERIC, "com.dorvik.vesk", {"CollisionEvent", "BodyTypeEnum", "MaterialVO", "VeskUtils"}},
        {GENERIC, "com.dorvik.animation", {"Tween"}},
        {GENERIC, "com.dorvik.animation.easing", {"Linear", "Back", "Bounce", "Circular", "Cubic", "Elastic",
            "Exponential", "Quadratic", "Quartic", "Quintic", "Sine"}},
        {GENERIC, "com.dorvik.rendering2D", {"AnimationControllerInfo"}},
    });
    // clang-format on
}

void GamesCoreClassList::describe(ClassBuilder<GamesCoreClassList>& type)
{
    type.named("GamesCoreClassList");
}

// The kind, not the package, decides where a type is offered: `com.orvane.dve.triggers.actions`
// has one run under ACTIONS and another under GENERIC, so `SpawnBullet` and the types beside it
// are not offered as actions. That second run also mixes both forms of entry, a bare name for
// `SpawnBullet` and labelled pairs for the rest.
GamesCoreClassList::GamesCoreClassList(const std::string& pluginId)
{
    // clang-format off
    offerToEditor(pluginId, {
        {ACTIONS, "com.orvane.dve.triggers.actions", {{"ChangeVelocityAction", "Change Velocity"},
            {"ChangeLevelAction", "Change Level"}, {"ConditionalTriggerAction", "Conditional Action"},
            {"DestroyAction", "Destroy"}, {"FindObjectAction", "Find Object"},
            {"FindObjectInRangeAction", "Find In Range"}, {"GoToURLAction", "GoTo URL"},
            {"GroupTriggerAction", "Group Actions"}, {"LoopAction", "Loop Action"},
            {"LocalStorageAction", "Local Storage"}, {"LogAction", "Log Output"}, {"MoveAction", "Move"},
            {"MoveTowardAction", "Move Toward"}, {"RotateTowardAction", "Rotate Toward"},
            {"PlaySoundAction", "Play Sound"}, {"SpawnEntity", "Spawn Entity"}, {"TimerAction", "Timer"},
            {"TogglePropertyAction", "Toggle Property"}, {"TrackEntityAction", "Track Entity"},
            {"URLLoaderAction", "URL Loader"}}},
        {COMPONENTS, "com.orvane.dve.components", {"UIInteractionComponent", "InteractionComponent",
            "InputMapComponent"}},
        {COMPONENTS, "com.orvane.dve.triggers", {"LogicMapComponent"}},
        {COMPONENTS, "com.orvane.dve.components.controllers", {"KeyboardController"}},
        {COMPONENTS, "com.orvane.dve.components", {"SpawnerComponent"}},
        {COMPONENTS, "com.orvane.dve.components.controllers", {"InputControllerComponent"}},
        {COMPONENTS, "com.orvane.dve.triggers", {"RulesComponent"}},
        {STATES, "com.orvane.dve.states", {{"BasicInputState", "KeyInputState"}}},
        {STATE_TRANSITIONS, "com.orvane.dve.states.transitions", {"KeyUpTransition"}},
        {EVENTS, "com.orvane.dve.events", {"InteractionEvent"}},
        {GENERIC, "com.orvane.dve.triggers.actions", {"SpawnBullet", {"StopMovement", "Stop Iso Movement"},
            {"ChangeDirectionLeft", "Change Iso Velocity Left"},
            {"ChangeDirectionRight", "Change Iso Velocity Right"},
            {"ChangeDirectionDown", "Change Iso Velocity Down"},
            {"ChangeDirectionUp", "Change Iso Velocity Up"}}},
        {GENERIC, "com.orvane.dve.vos", {"ConditionDataVO", "ConditionType", "MouseEventConditionData",
            "TouchEventConditionData", "CollisionEventConditionData", "PropertyConditionData",
            "KeyboardInputConditionData", "SystemFocusEventConditionData", "GameControllerInputConditionData",
            "GameControllerConnectionConditionData"}},
        {GENERIC, "com.orvane.geom", {"Point3D"}},
        {GENERIC, "com.kvo.engine.controllers.control", {"ButtonControl", "GameControl", "JoystickControl",
            "TriggerControl"}},
        {GENERIC, "com.kvo.engine.controllers.controller", {"GameController", "OuyaController",
            "PS3Controller", "Xbox360Controller"}},
        {GENERIC, "com.kvo.engine.controllers", {"ControllerInputManager"}},
    });
    // clang-format on
}

void AdmobClassList::describe(ClassBuilder<AdmobClassList>& type)
{
    type.named("AdmobClassList");
}

// Adds five records: one action, shown as "Admob Ad", and four generic types. The three lists
// share one default identifier, so records made with the defaults cannot be told apart by
// `pluginId`; pass a different one to each list where that matters.
AdmobClassList::AdmobClassList(const std::string& pluginId)
{
    // clang-format off
    offerToEditor(pluginId, {
        {ACTIONS, "com.kvo.triggers.actions", {{"AdmobAction", "Admob Ad"}}},
        {GENERIC, "com.kvo.ads.adapters", {"AdmobAdapter"}},
        {GENERIC, "com.kvo.ads.kit", {"AdEvent", "AdPosition", "AdSize"}},
    });
    // clang-format on
}

} // namespace quillmoor

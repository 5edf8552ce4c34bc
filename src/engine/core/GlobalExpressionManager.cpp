/*
 * Maintains the `Game` object tree that expressions read. The constructor needs a running engine;
 * it creates `Game`, fills the sections known at start, wraps most of them as components of one
 * entity and lays out empty controller slots. After that, onTick copies mouse, touch, time,
 * orientation and level values into the tree, while resize and sensor events write their own
 * sections as they happen. All of these paths go through section, which makes a missing section on
 * demand, so no writer has to check whether another ran first.
 */
#include "engine/core/GlobalExpressionManager.h"

#include "engine/DVE.h"
#include "engine/components/DataComponent.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/levels/LevelManager.h"
#include "engine/core/loop/ProcessManager.h"
#include "foundation/Strings.h"
#include "platform/stage/DeviceInfo.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

namespace names {
const Name Mouse("Mouse"), Time("Time"), Screen("Screen"), Level("Level"), Touch("Touch"),
    Controllers("Controllers"), Accelerometer("Accelerometer"), CurrentActionData("CurrentActionData");
const Name x("x"), y("y"), z("z"), timestamp("timestamp"), isTouching("isTouching"), pressure("pressure");
const Name virtualTime("virtualTime"), timeScale("timeScale"), gameTime("gameTime"), deltaTime("deltaTime");
const Name screenOrientation("screenOrientation"), currentLevel("currentLevel"), levelCount("levelCount");
// The index is the touch slot from 0, while the name counts from 1: slot 0 is "TouchPoint1". The
// size follows InputKey::touchSlots, so a change there needs names to match.
const Name touchPoints[InputKey::touchSlots] = {"TouchPoint1", "TouchPoint2", "TouchPoint3", "TouchPoint4",
                                                "TouchPoint5", "TouchPoint6", "TouchPoint7", "TouchPoint8",
                                                "TouchPoint9", "TouchPoint10"};
} // namespace names

/// The object that is the member of that name; a new `T` if there is none.
template <class T>
Object& child(Object& parent, Name name)
{
    Value member = parent.getMember(name);
    // A member that holds something other than an object is replaced as well, not only a missing
    // one. The parent then holds the new object, which keeps the returned reference usable after
    // the local value is gone.
    if (!member.isObject()) {
        member = makeRef<T>();
        parent.setMember(name, member);
    }
    return *member.object();
}

// Sets only the fields given and leaves the others alone. That lets several methods share a
// section: calculateScreenSize can rewrite the sizes in `Screen` without touching
// screenOrientation.
void write(Object& object, std::initializer_list<MemberTable::Entry> fields)
{
    for (const auto& [name, value] : fields)
        object.setMember(name, value);
}

Name environmentOf(std::string_view osName)
{
    static constexpr std::pair<std::string_view, std::string_view> environments[] = {
        {"win", "windows"}, {"mac", "mac"},         {"iphone", "ios"},    {"ipad", "ios"},
        {"ipod", "ios"},    {"android", "android"}, {"linux", "android"},
    };
    const std::string name = toLowerCase(osName);
    // The first part found anywhere in the lower-cased name wins: "iPhone OS" contains "iphone"
    // and gives "ios". Linux counts as android, and a name with none of the parts gives "web".
    for (const auto& [part, environment] : environments)
        if (name.find(part) != std::string::npos)
            return environment;
    return "web";
}

Name nameOf(Orientation orientation)
{
    switch (orientation) {
    case Orientation::RotatedRight:
        return "right-hand";
    case Orientation::RotatedLeft:
        return "left-hand";
    case Orientation::UpsideDown:
        return "upside-down";
    default:
        return "right-sideup";
    }
}

// Each call builds a new object with new nested controls, so slots never share state. The controls
// of all supported pads are present with zeros, which lets an expression read any of them before a
// pad is connected.
Ref<DynamicObject> emptyControllerSlot()
{
    const auto slot =
        DynamicObject::of({{"active", 0}, {"ready", 0}, {"removed", 0}, {"id", ""}, {"name", ""}});
    const auto addControls = [&](std::initializer_list<Name> controls, std::initializer_list<Name> fields) {
        for (const Name control : controls)
            for (const Name field : fields)
                child<DynamicObject>(*slot, control).setMember(field, 0);
    };
    addControls({"O", "U", "Y", "A", "Triangle", "Square", "Circle", "Cross", "Select", "B", "X"}, {"value"});
    addControls({"Left_Trigger", "Right_Trigger"}, {"distance", "value"});
    addControls({"Left_Stick", "Right_Stick"}, {"value", "x", "y", "angle", "distance"});
    addControls(
        {"Left_Button", "Right_Button", "DPAD_Up", "DPAD_Down", "DPAD_Left", "DPAD_Right", "Start", "Back"},
        {"value"});
    return slot;
}

} // namespace

void GlobalExpressionManager::describe(ClassBuilder<GlobalExpressionManager>& type)
{
    using Self = GlobalExpressionManager;
    type.named("com.dorvik.engine.core.GlobalExpressionManager")
        .implements<ITickedObject>()
        .property("ignoreTimeScale", &Self::ignoreTimeScale, &Self::setIgnoreTimeScale)
        .field("baseScreenSize", &Self::baseScreenSize)
        .field("screenScale", &Self::screenScale)
        .field("screenLayout", &Self::screenLayout)
        .field("screenOrientation", &Self::screenOrientation)
        .field("globalExpressionEntity", &Self::globalExpressionEntity)
        .method("calculateScreenSize", &Self::calculateScreenSize);
}

GlobalExpressionManager::GlobalExpressionManager()
{
    // The main class is tested before its stage, as the second test calls through the first.
    // Failing here comes before any listener is added.
    if (!DVE::mainClass() || !DVE::mainClass()->stage())
        throw Error("Game engine has to be started first!");
    DVE::mainStage().addEventListener(Event::RESIZE, {this, &GlobalExpressionManager::calculateScreenSize});

    // This has to precede every call of section, which dereferences _game. An existing "Game"
    // object is kept and extended.
    _game = &child<DynamicObject>(DVE::GLOBAL_DYNAMIC_OBJECT(), "Game");
    section("System").setMember("Environment", environmentOf(DeviceInfo::instance().osName));
    startSensors();
    calculateScreenSize();
    // Only currentLevel is set here; levelCount appears with the first tick, through publishLevel.
    section(names::Level).setMember(names::currentLevel, DVE::levelManager().currentLevel());
    screenOrientation = "right-sideup";
    makeEntity();
    resetControllers();
}

Object& GlobalExpressionManager::section(Name name) const
{
    return child<DataComponent>(*_game, name);
}

void GlobalExpressionManager::startSensors()
{
    MotionSensors& sensors = MotionSensors::instance();
    if (sensors.supportsOrientationChange)
        sensors.orientationChanged.add({this, &GlobalExpressionManager::onOrientationChange});
    if (sensors.hasAccelerometer) {
        sensors.accelerometerUpdated.add({this, &GlobalExpressionManager::onAccelerometerUpdate});
        write(section(names::Accelerometer),
              {{"isSupported", true}, {"isMuted", sensors.isAccelerometerMuted}});
        // Writes a default reading so that the axis and timestamp fields exist before the sensor
        // sends its first one.
        onAccelerometerUpdate({});
    }
}

void GlobalExpressionManager::makeEntity()
{
    globalExpressionEntity = allocateEntity();
    globalExpressionEntity->initialize("Game");
    // section creates whatever is still missing, so the entity gets `Accelerometer` even on a
    // device without that sensor. An object already stored under one of the names that is not an
    // entity component is passed over. `System` is left out of the list.
    for (const Name name : {names::Mouse, names::Time, names::Screen, names::Level, names::Touch,
                            names::Controllers, names::Accelerometer, names::CurrentActionData})
        if (const auto component = Ref(&section(name)).as<IEntityComponent>())
            globalExpressionEntity->addComponent(component, name);
}

void GlobalExpressionManager::resetControllers()
{
    Object& controllers = section(names::Controllers);
    write(controllers, {{"deviceCount", 0}, {"isSupported", false}});
    // Slots are numbered from 1, "Controller1" to "Controller4". Each gets a new object in place
    // of the old one, so a reference taken to a slot earlier does not see the reset.
    for (int slot = 1; slot <= controllerSlots; ++slot)
        controllers.setMember(fmt::format("Controller{}", slot), emptyControllerSlot());
}

void GlobalExpressionManager::onTick(double deltaTime)
{
    publishInput();
    const ProcessManager& loop = DVE::processManager();
    write(section(names::Time), {{names::virtualTime, loop.virtualTime()},
                                 {names::timeScale, loop.timeScale()},
                                 {names::gameTime, loop.platformTime()},
                                 {names::deltaTime, deltaTime}});
    // Repeated on each tick because screenOrientation is a public field: a value assigned from
    // outside reaches `Game.Screen` here, without an orientation event.
    section(names::Screen).setMember(names::screenOrientation, screenOrientation);
    publishLevel();
}

void GlobalExpressionManager::publishInput()
{
    InputManager& input = DVE::inputManager();
    write(section(names::Mouse), {{names::x, input.stageMouseX}, {names::y, input.stageMouseY}});

    Object& touch = section(names::Touch);
    for (int slot = 0; slot < InputKey::touchSlots; ++slot) {
        // Relies on the touch codes being consecutive: slot 0 reads code 301 and slot 9 reads 310,
        // which is TOUCH_10.
        const InputState& state = input.getKeyData(InputKey::TOUCH_1.keyCode() + slot);
        write(child<DynamicObject>(touch, names::touchPoints[slot]), {{names::isTouching, state.value},
                                                                      {names::x, state.stageX},
                                                                      {names::y, state.stageY},
                                                                      {names::pressure, state.pressure}});
    }
}

void GlobalExpressionManager::publishLevel()
{
    const LevelManager& levels = DVE::levelManager();
    write(section(names::Level),
          {{names::currentLevel, levels.currentLevel()}, {names::levelCount, levels.levelCount()}});
}

void GlobalExpressionManager::onOrientationChange(Orientation orientation)
{
    // The field must change along with the section, or the next tick would write the old name
    // back.
    screenOrientation = nameOf(orientation);
    section(names::Screen).setMember(names::screenOrientation, screenOrientation);
}

void GlobalExpressionManager::onAccelerometerUpdate(const AccelerometerReading& reading)
{
    write(section(names::Accelerometer), {{names::x, reading.x},
                                          {names::y, reading.y},
                                          {names::z, reading.z},
                                          {names::timestamp, reading.timestamp}});
}

void GlobalExpressionManager::calculateScreenSize()
{
    const Stage& stage = DVE::mainStage();
    const Point base = *baseScreenSize;

    // The layout is landscape however the device is held.
    const double deviceWidth = std::max(stage.fullScreenWidth(), stage.fullScreenHeight());
    const double deviceHeight = std::min(stage.fullScreenWidth(), stage.fullScreenHeight());
    const bool isWiderThanLayout = deviceWidth / deviceHeight > base.x / base.y;
    // Takes the smaller of the two ratios, so the whole base area fits on the device. With a base
    // of 960 by 640 and a device of 1920 by 1080, 1.78 exceeds 1.5, so the height decides: 1080 /
    // 640 = 1.6875.
    screenScale = isWiderThanLayout ? deviceHeight / base.y : deviceWidth / base.x;
    // Half of the spare width, in layout units. In the same example 1920 / 1.6875 is about 1137.8,
    // which leaves 177.8 over 960 and gives an offset of 89. When the width decides the scale,
    // nothing is left over at the sides and the offset is 0.
    const double leftOffset = isWiderThanLayout ? roundHalfUp((deviceWidth / screenScale - base.x) / 2) : 0;
    // Since the larger side was taken as the width, this fails only for equal sides, and
    // screenLayout then keeps its value.
    if (deviceWidth > deviceHeight)
        screenLayout = "landscape";

    // The full-screen sizes are written as the stage reports them, not sorted as above, so here
    // the width can be the smaller one.
    write(section(names::Screen), {{"screenResolutionX", DeviceInfo::instance().screenResolutionX},
                                   {"screenResolutionY", DeviceInfo::instance().screenResolutionY},
                                   {"fullScreenWidth", stage.fullScreenWidth()},
                                   {"fullScreenHeight", stage.fullScreenHeight()},
                                   {"width", stage.stageWidth()},
                                   {"height", stage.stageHeight()},
                                   {"baseScreenWidth", base.x},
                                   {"baseScreenHeight", base.y},
                                   {"screenLeftOffset", leftOffset},
                                   {"fullScreenScale", screenScale},
                                   {"isLandscapeLayout", screenLayout == "landscape"},
                                   {"isPortraitLayout", screenLayout == "portrait"}});
}

} // namespace dve

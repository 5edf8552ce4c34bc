/*
 * Copies controller state into the `Controllers` section of the global expression tree. Publishing
 * a slot finds its object by number, marks it occupied, then writes the device's id and name and,
 * while the device is enabled, the values of its controls. Control values go only into entries
 * that already exist as objects; the others are skipped. Nothing is cached here, so a call looks
 * its objects up again.
 */
#include "engine/controllers/ControllerGlobals.h"

#include "engine/controllers/controller/OuyaController.h"
#include "engine/controllers/controller/PS3Controller.h"
#include "engine/controllers/controller/Xbox360Controller.h"
#include "engine/core/GlobalExpressionManager.h"

namespace dve {

namespace controllerGlobals {

namespace {

namespace keys {
const Name Controllers("Controllers"), isSupported("isSupported"), deviceCount("deviceCount");
// The position gives the slot: index 0 is slot 1.
const Name slots[GlobalExpressionManager::controllerSlots] = {"Controller1", "Controller2", "Controller3",
                                                              "Controller4"};
const Name ready("ready"), active("active"), removed("removed"), id("id"), name("name");
const Name O("O"), U("U"), Y("Y"), A("A"), B("B"), X("X"), Start("Start"), Back("Back"), Select("Select");
const Name Triangle("Triangle"), Square("Square"), Circle("Circle"), Cross("Cross");
const Name Left_Button("Left_Button"), Right_Button("Right_Button"), Left_Trigger("Left_Trigger"),
    Right_Trigger("Right_Trigger"), Left_Stick("Left_Stick"), Right_Stick("Right_Stick");
const Name DPAD_Up("DPAD_Up"), DPAD_Down("DPAD_Down"), DPAD_Left("DPAD_Left"), DPAD_Right("DPAD_Right");
const Name value("value"), x("x"), y("y"), angle("angle"), distance("distance");
} // namespace keys

Object& tree()
{
    return GlobalExpressionManager::instance().section(keys::Controllers);
}

/// Null where data has put something else in the place of an object of the tree.
Ref<DynamicObject> branch(Object& parent, Name key)
{
    return parent.getMember(key).as<DynamicObject>();
}

Ref<DynamicObject> slotObject(int slot)
{
    // Slot 1 reads index 0 and slot 4 index 3; 0 or 5 gives null before the array is touched,
    // which callers take as nothing to do.
    return slot >= 1 && slot <= std::ssize(keys::slots) ? branch(tree(), keys::slots[slot - 1]) : nullptr;
}

// The three flags are written together, as numbers, so `removed` is the opposite of `ready` and
// `active` after a call.
void writeOccupancy(Object& slot, bool isOccupied)
{
    slot.setMember(keys::ready, isOccupied ? 1 : 0);
    slot.setMember(keys::active, isOccupied ? 1 : 0);
    slot.setMember(keys::removed, isOccupied ? 0 : 1);
}

// A button is skipped when its entry is no object or when the layout left the control null, so
// partly bound pads can use the same list.
void writeButtons(Object& slot, std::initializer_list<std::pair<Name, Ref<ButtonControl>>> buttons)
{
    for (const auto& [key, button] : buttons)
        if (const auto entry = branch(slot, key); entry && button)
            entry->setMember(keys::value, button->value);
}

void writeStick(Object& slot, Name key, const Ref<JoystickControl>& stick)
{
    const auto entry = branch(slot, key);
    if (!entry || !stick)
        return;
    // The stick's own value is that of its press button; the push is in the four entries below,
    // which are worked out from the axes.
    entry->setMember(keys::value, stick->value);
    entry->setMember(keys::x, stick->x());
    entry->setMember(keys::y, stick->y());
    entry->setMember(keys::angle, stick->angle());
    entry->setMember(keys::distance, stick->distance());
}

/// A PlayStation 4 pad's own buttons have no entries; only conditions read them.
void writeLayoutButtons(Object& slot, const GameController& controller)
{
    using namespace keys;
    // The layout's class picks the names, because pads share some: Y and A serve two layouts here,
    // and Start three.
    if (const auto* pad = dynamic_cast<const OuyaController*>(&controller))
        writeButtons(slot, {{O, pad->o}, {U, pad->u}, {Y, pad->y}, {A, pad->a}, {Start, pad->start}});
    if (const auto* pad = dynamic_cast<const PS3Controller*>(&controller))
        writeButtons(slot, {{Triangle, pad->triangle},
                            {Square, pad->square},
                            {Circle, pad->circle},
                            {Cross, pad->cross},
                            {Select, pad->select},
                            {Start, pad->start}});
    if (const auto* pad = dynamic_cast<const Xbox360Controller*>(&controller))
        writeButtons(
            slot,
            {{A, pad->a}, {B, pad->b}, {X, pad->x}, {Y, pad->y}, {Back, pad->back}, {Start, pad->start}});
}

void writeCommonControls(Object& slot, const GameController& pad)
{
    using namespace keys;
    writeButtons(slot, {{Left_Button, pad.leftButton},
                        {Right_Button, pad.rightButton},
                        {Left_Trigger, pad.leftTrigger},
                        {Right_Trigger, pad.rightTrigger}});
    writeStick(slot, Left_Stick, pad.leftStick);
    writeStick(slot, Right_Stick, pad.rightStick);
    writeButtons(slot, {{DPAD_Up, pad.dPadUp},
                        {DPAD_Down, pad.dPadDown},
                        {DPAD_Left, pad.dPadLeft},
                        {DPAD_Right, pad.dPadRight}});
}

} // namespace

void publishSupport(bool isSupported)
{
    tree().setMember(keys::isSupported, isSupported);
}

void publishDeviceCount(int count)
{
    tree().setMember(keys::deviceCount, count);
}

void publishSlot(int slot, const GameController& controller)
{
    const auto object = slotObject(slot);
    if (!object)
        return;
    writeOccupancy(*object, true);
    object->setMember(keys::id, controller.device()->id());
    object->setMember(keys::name, controller.device()->name());
    // A disabled device still occupies its slot with id and name, but its control entries keep
    // their last values.
    if (controller.device()->enabled) {
        writeLayoutButtons(*object, controller);
        writeCommonControls(*object, controller);
    }
}

void vacateSlot(int slot)
{
    // Only the flags change. The id, name and control values stay from the last controller, so a
    // reader must look at the flags first.
    if (const auto object = slotObject(slot))
        writeOccupancy(*object, false);
}

} // namespace controllerGlobals

} // namespace dve

/*
 * Translates SDL's uniform buttons and axes into the control ids of four device families. `of`
 * picks a family's table, makeDevice builds a device from the ids in it, and `apply` uses an
 * event's button or axis number as an index into the same table. A control that the family lacks
 * has an empty id, which makeDevice leaves out, so setValue finds nothing to move for it.
 */
#include "platform/input/controllers/PadProfile.h"

#include "foundation/Strings.h"

#include <SDL_events.h>

namespace dve {

namespace {

constexpr int absent = -1;

std::vector<std::string> buttonIds(std::initializer_list<int> numbers)
{
    std::vector<std::string> ids;
    for (const int number : numbers)
        ids.push_back(number == absent ? "" : fmt::format("BUTTON_{}", number));
    return ids;
}

// An index past the table gives an empty id, as an absent control does: button 20 has an entry in
// the PS4 table of 21, but none in the Xbox table of 15.
std::string_view idAt(const std::vector<std::string>& ids, std::size_t index)
{
    return index < ids.size() ? std::string_view(ids[index]) : std::string_view();
}

} // namespace

// The profiles live until the program ends, so a caller may keep the address of the one it gets.
const PadProfile& PadProfile::of(int type, std::string_view name)
{
    // Buttons: bottom, right, left and top; back, guide and start; the sticks; the shoulders; up, down, left
    // and right; five extras; the touchpad. Axes: the left stick, the right stick, the triggers.
    static const PadProfile xbox360{"Xbox 360 Controller",
                                    buttonIds({4, 5, 6, 7, 12, absent, 13, 14, 15, 8, 9, 16, 17, 18, 19}),
                                    {"AXIS_0", "AXIS_1", "AXIS_2", "AXIS_3", "BUTTON_10", "BUTTON_11"},
                                    true};
    static const PadProfile ouya{
        "OUYA Game Controller",
        buttonIds({96, 97, 99, 100, absent, absent, 108, 106, 107, 102, 103, 19, 20, 21, 22}),
        {"AXIS_0", "AXIS_1", "AXIS_11", "AXIS_14", "BUTTON_104", "BUTTON_105"}};
    static const PadProfile ps3{"PlayStation 3 Controller",
                                buttonIds({18, 17, 19, 16, 4, 20, 7, 5, 6, 14, 15, 8, 10, 11, 9}),
                                {"AXIS_0", "AXIS_1", "AXIS_2", "AXIS_3", "BUTTON_12", "BUTTON_13"}};
    static const PadProfile ps4{"PlayStation 4 Controller",
                                buttonIds({11, 12, 10, 13, 18,     22,     19,     20,     21,     14, 15,
                                           6,  7,  8,  9,  absent, absent, absent, absent, absent, 23}),
                                {"AXIS_0", "AXIS_1", "AXIS_2", "AXIS_5", "BUTTON_16", "BUTTON_17"}};

    // SDL's type decides first. The name counts only for the types left over, whatever the case of
    // its letters.
    if (type == SDL_CONTROLLER_TYPE_PS3)
        return ps3;
    if (type == SDL_CONTROLLER_TYPE_PS4 || type == SDL_CONTROLLER_TYPE_PS5)
        return ps4;
    return toLowerCase(name).find("ouya") != std::string::npos ? ouya : xbox360;
}

Ref<GameInputDevice> PadProfile::makeDevice(Text id) const
{
    std::vector<std::string> ids = axes;
    ids.insert(ids.end(), buttons.begin(), buttons.end());
    // The tables themselves keep their empty ids, because `apply` relies on the positions.
    std::erase(ids, "");
    return makeRef<GameInputDevice>(std::move(id), name, ids);
}

void PadProfile::apply(const SDL_Event& event, GameInputDevice& device) const
{
    // Whatever is not an axis event is read as a button event, so callers must pass no other kind.
    if (event.type != SDL_CONTROLLERAXISMOTION) {
        device.setValue(idAt(buttons, event.cbutton.button), event.type == SDL_CONTROLLERBUTTONDOWN ? 1 : 0);
        return;
    }
    const int axis = event.caxis.axis;
    const bool isVertical = axis == SDL_CONTROLLER_AXIS_LEFTY || axis == SDL_CONTROLLER_AXIS_RIGHTY;
    // The negation is done in int, so -32768 becomes 32768 without overflow. Divided by 32767 that
    // is slightly over 1, which the clamp below brings back to 1.
    const int position = isVertical && isUpPositive ? -event.caxis.value : event.caxis.value;
    device.setValue(idAt(axes, axis), std::clamp(position / double{SDL_JOYSTICK_AXIS_MAX}, -1.0, 1.0));
}

} // namespace dve

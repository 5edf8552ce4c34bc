/*
 * Describes a PlayStation 3 pad for reflection and ties its controls to device ids; bindControls,
 * run by the constructor, picks one of two id sets by asking whether the device has button 100.
 */
#include "engine/controllers/controller/PS3Controller.h"

namespace dve {

void PS3Controller::describe(ClassBuilder<PS3Controller>& type)
{
    using Self = PS3Controller;
    type.named("com.kvo.engine.controllers.controller.PS3Controller")
        .extends<GameController>()
        .field("triangle", &Self::triangle)
        .field("square", &Self::square)
        .field("circle", &Self::circle)
        .field("cross", &Self::cross);
    describeCommonControls(type)
        .field("start", &Self::start)
        .field("select", &Self::select)
        .field("ps", &Self::ps);
}

void PS3Controller::bindControls()
{
    // The other set stops at id 20. This branch assigns neither select nor ps, so on such a device
    // both fields keep their default Ref.
    if (hasButton(100)) {
        triangle = button(100);
        square = button(99);
        circle = button(97);
        cross = button(96);
        bindStandardCommonControls();
        start = button(108);
    } else {
        triangle = button(16);
        square = button(19);
        circle = button(17);
        cross = button(18);
        bindShoulders(14, 15);
        bindTriggers(12, 13);
        bindSticks({0, 1, 5}, {2, 3, 6}, YAxis::Reversed);
        bindDPad(8, 10, 11, 9);
        start = button(7);
        select = button(4);
        ps = button(20);
    }
}

} // namespace dve

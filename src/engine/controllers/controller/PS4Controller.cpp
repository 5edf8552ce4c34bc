/*
 * Describes a PlayStation 4 pad for reflection and ties its controls to the one id set that
 * bindControls knows.
 */
#include "engine/controllers/controller/PS4Controller.h"

namespace dve {

void PS4Controller::describe(ClassBuilder<PS4Controller>& type)
{
    using Self = PS4Controller;
    type.named("com.kvo.engine.controllers.controller.PS4Controller")
        .extends<GameController>()
        .field("triangle", &Self::triangle)
        .field("square", &Self::square)
        .field("circle", &Self::circle)
        .field("cross", &Self::cross);
    describeCommonControls(type)
        .field("share", &Self::share)
        .field("options", &Self::options)
        .field("ps", &Self::ps);
}

void PS4Controller::bindControls()
{
    // Button 23 is bound to nothing; it only marks the known id set, whose highest bound id is 22.
    // Without it the control fields keep their default Ref.
    if (!hasButton(23))
        return;
    triangle = button(13);
    square = button(10);
    circle = button(12);
    cross = button(11);
    bindShoulders(14, 15);
    bindTriggers(16, 17);
    bindSticks({0, 1, 20}, {2, 5, 21}, YAxis::Reversed);
    bindDPad(6, 7, 8, 9);
    share = button(18);
    options = button(19);
    ps = button(22);
}

} // namespace dve

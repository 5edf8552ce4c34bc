/*
 * Describes an Ouya pad for reflection and ties its controls to device ids; the constructor runs
 * bindControls once the GameController base is built, and button 100 alone picks the id set.
 */
#include "engine/controllers/controller/OuyaController.h"

namespace dve {

void OuyaController::describe(ClassBuilder<OuyaController>& type)
{
    using Self = OuyaController;
    type.named("com.kvo.engine.controllers.controller.OuyaController")
        .extends<GameController>()
        .field("o", &Self::o)
        .field("u", &Self::u)
        .field("y", &Self::y)
        .field("a", &Self::a);
    describeCommonControls(type).field("start", &Self::start);
}

void OuyaController::bindControls()
{
    // The other set uses no id above 19, so button 100 tells the two apart.
    if (hasButton(100)) {
        o = button(96);
        u = button(99);
        y = button(100);
        a = button(97);
        bindStandardCommonControls();
        start = button(108);
    } else {
        o = button(6);
        u = button(7);
        y = button(8);
        a = button(9);
        bindShoulders(10, 11);
        bindTriggers(18, 19);
        bindSticks({0, 1, 12}, {3, 4, 13}, YAxis::Reversed);
        bindDPad(14, 15, 16, 17);
    }
}

} // namespace dve

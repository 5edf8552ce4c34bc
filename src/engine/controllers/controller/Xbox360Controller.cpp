/*
 * Describes an Xbox 360 pad for reflection and binds its controls under one of three id sets. The
 * constructor calls bindControls, which probes the device for telltale buttons and hands over to a
 * single bindWith method. Each of those fills all the face, back and start fields, the face
 * buttons through bindFace.
 */
#include "engine/controllers/controller/Xbox360Controller.h"

namespace dve {

void Xbox360Controller::describe(ClassBuilder<Xbox360Controller>& type)
{
    using Self = Xbox360Controller;
    type.named("com.kvo.engine.controllers.controller.Xbox360Controller")
        .extends<GameController>()
        .field("a", &Self::a)
        .field("b", &Self::b)
        .field("x", &Self::x)
        .field("y", &Self::y);
    describeCommonControls(type).field("back", &Self::back).field("start", &Self::start);
}

void Xbox360Controller::bindControls()
{
    // Button 20 marks the second set because the last one stops at id 19, which makes that one the
    // fallback when neither probe succeeds.
    if (hasButton(108) && hasButton(96))
        bindWithDPadOnAxes();
    else if (hasButton(20))
        bindWithTriggersOnAxes();
    else
        bindWithButtonsOnly();
}

void Xbox360Controller::bindWithDPadOnAxes()
{
    bindFace(96, 97, 99, 100);
    bindShoulders(102, 103);
    bindTriggers(17, 18);
    bindSticks({0, 1, 106}, {11, 14, 107}, YAxis::Plain);
    // One axis serves two opposite directions: the negative half of axis 16 is up and its positive
    // half is down.
    dPadUp = axisHalf(16, -1);
    dPadDown = axisHalf(16, 1);
    dPadLeft = axisHalf(15, -1);
    dPadRight = axisHalf(15, 1);
    // Such a device has one control for the two.
    back = button(108);
    start = button(108);
}

void Xbox360Controller::bindWithTriggersOnAxes()
{
    bindFace(17, 18, 19, 20);
    bindShoulders(14, 15);
    leftTrigger = axisHalf(2, -1);
    rightTrigger = axisHalf(5, 1);
    bindSticks({0, 1, 12}, {3, 4, 13}, YAxis::Plain);
    bindDPad(6, 7, 8, 9);
    back = button(11);
    start = button(10);
}

void Xbox360Controller::bindWithButtonsOnly()
{
    bindFace(4, 5, 6, 7);
    bindShoulders(8, 9);
    bindTriggers(10, 11);
    bindSticks({0, 1, 14}, {2, 3, 15}, YAxis::Plain);
    bindDPad(16, 17, 18, 19);
    back = button(12);
    start = button(13);
}

void Xbox360Controller::bindFace(int aId, int bId, int xId, int yId)
{
    a = button(aId);
    b = button(bId);
    x = button(xId);
    y = button(yId);
}

} // namespace dve

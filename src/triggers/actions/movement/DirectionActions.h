/*
 * Offers four unit directions and a standstill as ready-made property setters that need no set-up.
 * Each default constructor passes its vector to the common base, which does the rest. The y axis
 * points down, so down is (0, 1) and up is (0, -1).
 */
#pragma once

#include "triggers/actions/properties/PropertySetter.h"

namespace dve {

/// The base of actions that give the entity's component "InputController" a fixed direction.
class DirectionAction : public PropertySetter {
protected:
    explicit DirectionAction(Point direction);
};

class ChangeDirectionDown : public DirectionAction {
    DVE_CLASS(ChangeDirectionDown)

public:
    ChangeDirectionDown() : DirectionAction({0, 1}) {}
};

class ChangeDirectionLeft : public DirectionAction {
    DVE_CLASS(ChangeDirectionLeft)

public:
    ChangeDirectionLeft() : DirectionAction({-1, 0}) {}
};

class ChangeDirectionRight : public DirectionAction {
    DVE_CLASS(ChangeDirectionRight)

public:
    ChangeDirectionRight() : DirectionAction({1, 0}) {}
};

class ChangeDirectionUp : public DirectionAction {
    DVE_CLASS(ChangeDirectionUp)

public:
    ChangeDirectionUp() : DirectionAction({0, -1}) {}
};

class StopMovement : public DirectionAction {
    DVE_CLASS(StopMovement)

public:
    // The zero vector goes through the same property as the directions, so it replaces whichever
    // was set last.
    StopMovement() : DirectionAction({0, 0}) {}
};

} // namespace dve

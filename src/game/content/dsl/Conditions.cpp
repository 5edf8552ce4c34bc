/*
 * Describes rule tests as `Datum` objects, each paired with the category under which it is listed.
 * Comparisons differ only in their operator, and touches, mouse presses and collisions in their
 * event type and a filter, so the public functions merely choose arguments for the helpers at the
 * top. Nothing is evaluated here.
 */
#include "game/content/dsl/Conditions.h"

namespace quillmoor {

namespace {

// A plain number and a path both arrive as bare text without a type, so 1280 and
// "#Globals.Data.BestScore" take the same form.
Condition comparison(const std::string& path, const char* operand, const Datum& comparand)
{
    return {"PROPERTY_CHANGED", Datum::object("com.orvane.dve.vos.PropertyConditionData")
                                    .with("inputType", "PropertyReference")
                                    .with("toProperty", path)
                                    .with("conditionalOperand", operand)
                                    .with("valueProperty", comparand)};
}

Condition event(const std::string& kind, const char* eventType)
{
    return {"EVENT", Datum::object("com.orvane.dve.vos." + kind).with("eventType", eventType)};
}

Condition collision(const char* eventType, const std::string& otherType)
{
    Condition condition = event("CollisionEventConditionData", eventType);
    // Without a type the field is left out altogether, which is how `collisionWithAnything` avoids
    // naming one.
    if (!otherType.empty())
        condition.test.with("collidesWith", otherType);
    return condition;
}

Condition pointer(const std::string& kind, const char* eventType, bool overEntity)
{
    Condition condition = event(kind, eventType);
    condition.test.with("overEntity", overEntity);
    return condition;
}

} // namespace

Condition is(const std::string& path, const Datum& comparand)
{
    return comparison(path, "=", comparand);
}

Condition above(const std::string& path, const Datum& comparand)
{
    return comparison(path, ">", comparand);
}

Condition atLeast(const std::string& path, const Datum& comparand)
{
    return comparison(path, ">=", comparand);
}

Condition below(const std::string& path, const Datum& comparand)
{
    return comparison(path, "<", comparand);
}

Condition collisionWith(const std::string& type)
{
    return collision("COLLISION_EVENT", type);
}

Condition collisionWithAnything()
{
    return collisionWith({});
}

Condition collisionEndedWith(const std::string& type)
{
    return collision("COLLISION_STOPPED_EVENT", type);
}

Condition touchHeld()
{
    return pointer("TouchEventConditionData", "touchBegin", true);
}

Condition touchReleased()
{
    return pointer("TouchEventConditionData", "touchEnd", true);
}

Condition anyTouchHeld()
{
    // False drops the tie to the entity; the event type is the same as in `touchHeld`.
    return pointer("TouchEventConditionData", "touchBegin", false);
}

Condition mouseDown()
{
    return pointer("MouseEventConditionData", "mouseDown", true);
}

} // namespace quillmoor

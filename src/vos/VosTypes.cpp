/*
 * Adds the condition entry, the condition categories and the conditions for properties, keyboard,
 * mouse, touch, collisions and system focus to the given registry. The game controller conditions
 * are added by registerControllerConditionTypes, so a program that uses them calls that function
 * too.
 */
#include "vos/VosTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "vos/ConditionDataVO.h"
#include "vos/ConditionType.h"
#include "vos/PropertyConditionData.h"
#include "vos/events/CollisionEventConditionData.h"
#include "vos/events/SystemFocusEventConditionData.h"
#include "vos/input/KeyboardInputConditionData.h"
#include "vos/input/MouseEventConditionData.h"
#include "vos/input/TouchEventConditionData.h"

namespace dve {

void registerVosTypes(ClassRegistry& registry)
{
    registry.add<ConditionDataVO, ConditionType, PropertyConditionData>();
    registry.add<KeyboardInputConditionData, MouseEventConditionData, TouchEventConditionData>();
    registry.add<CollisionEventConditionData, SystemFocusEventConditionData>();
}

} // namespace dve

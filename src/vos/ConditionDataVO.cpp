/*
 * Describes a condition entry to reflection, with a constructor whose two arguments both have
 * defaults, and passes destroy on to the condition that the entry holds.
 */
#include "vos/ConditionDataVO.h"

#include "engine/util/Ownership.h"

namespace dve {

void ConditionDataVO::describe(ClassBuilder<ConditionDataVO>& type)
{
    using Self = ConditionDataVO;
    type.named("com.orvane.dve.vos.ConditionDataVO")
        .constructor([](Text category, IConditionData* data) { return makeRef<Self>(category, data); },
                     {nullptr, nullptr})
        .field("type", &Self::type)
        .field("data", &Self::data)
        .typeHint(IConditionData::interfaceName)
        .method("isValid", &Self::isValid);
}

void ConditionDataVO::destroy()
{
    // Dropping it as well makes a later isValid answer false instead of asking a destroyed
    // condition.
    destroyAndDrop(data);
}

} // namespace dve

#include "vos/VosTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "vos/ConditionDataVO.h"
#include "vos/ConditionType.h"
#include "vos/PropertyConditionData.h"

namespace dve {

void registerVosTypes(ClassRegistry& registry)
{
    registry.add<ConditionDataVO, ConditionType, PropertyConditionData>();
}

} // namespace dve

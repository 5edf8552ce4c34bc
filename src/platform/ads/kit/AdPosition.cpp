#include "platform/ads/kit/AdPosition.h"

namespace dve {

void AdPosition::describe(ClassBuilder<AdPosition>& type)
{
    type.named("AdPosition");
}

} // namespace dve

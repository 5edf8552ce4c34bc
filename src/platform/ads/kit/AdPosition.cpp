/*
 * Describes the class to the reflection system by name alone, without its codes.
 */
#include "platform/ads/kit/AdPosition.h"

namespace dve {

void AdPosition::describe(ClassBuilder<AdPosition>& type)
{
    type.named("com.kvo.ads.kit.AdPosition");
}

} // namespace dve

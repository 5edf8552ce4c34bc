/*
 * Describes the size to the reflection system, with both dimensions as fields.
 */
#include "platform/ads/kit/AdSize.h"

namespace dve {

void AdSize::describe(ClassBuilder<AdSize>& type)
{
    type.named("com.kvo.ads.kit.AdSize").field("width", &AdSize::width).field("height", &AdSize::height);
}

} // namespace dve

/*
 * Describes the event to the reflection system under its full class name, with `data` as a field.
 */
#include "platform/ads/kit/AdEvent.h"

namespace dve {

void AdEvent::describe(ClassBuilder<AdEvent>& type)
{
    type.named("com.kvo.ads.kit.AdEvent").extends<Event>().field("data", &AdEvent::data);
}

} // namespace dve

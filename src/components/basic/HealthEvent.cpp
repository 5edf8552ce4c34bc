/*
 * Describes the health event to the reflection system. Its constructor is a lambda that makes a
 * counted event, and the two false values match the defaults of bubbles and cancelable in the
 * class's own constructor.
 */
#include "components/basic/HealthEvent.h"

namespace dve {

void HealthEvent::describe(ClassBuilder<HealthEvent>& type)
{
    type.named("com.dorvik.components.basic.HealthEvent")
        .extends<Event>()
        .constructor(
            [](Name name, double change, double health, IEntity* originator, bool bubbles, bool cancelable) {
                return makeRef<HealthEvent>(name, change, health, originator, bubbles, cancelable);
            },
            {false, false})
        .field("delta", &HealthEvent::delta)
        .field("amount", &HealthEvent::amount)
        .field("originatingEntity", &HealthEvent::originatingEntity)
        .method("isDead", &HealthEvent::isDead);
}

} // namespace dve

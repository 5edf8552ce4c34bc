/*
 * Registers the event's type name, its base `Event` and its `name` field.
 */
#include "engine/core/levels/TemplateEvent.h"

namespace dve {

void TemplateEvent::describe(ClassBuilder<TemplateEvent>& type)
{
    type.named("com.dorvik.engine.core.TemplateEvent").extends<Event>().field("name", &TemplateEvent::name);
}

} // namespace dve

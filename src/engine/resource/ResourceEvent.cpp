/*
 * Gives the event its reflected name and base and exposes the affected resource as a field, null
 * where a bundle file sends it.
 */
#include "engine/resource/ResourceEvent.h"

#include "engine/resource/Resource.h"

namespace dve {

void ResourceEvent::describe(ClassBuilder<ResourceEvent>& type)
{
    type.named("com.dorvik.engine.resource.ResourceEvent")
        .extends<Event>()
        .field("resourceObject", &ResourceEvent::resourceObject);
}

} // namespace dve

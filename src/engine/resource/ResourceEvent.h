#pragma once

#include "foundation/events/Event.h"

namespace dve {

class Resource;

/// Tells how a load ended, or that a resource has new content.
class ResourceEvent final : public Event {
    DVE_CLASS(ResourceEvent)

public:
    static inline const Name LOADED_EVENT{"LOADED_EVENT"};
    static inline const Name FAILED_EVENT{"FAILED_EVENT"};
    static inline const Name UPDATED_EVENT{"UPDATED_EVENT"};

    ResourceEvent(Name type, Ref<Resource> resource, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), resourceObject(std::move(resource))
    {
    }

    /// Null when a bundle file sends the event.
    Ref<Resource> resourceObject;
};

} // namespace dve

#pragma once

#include "foundation/events/Event.h"

namespace dve {

/// The template manager has built a group.
class TemplateEvent final : public Event {
    DVE_CLASS(TemplateEvent)

public:
    static inline const Name GROUP_LOADED{"groupLoaded"};

    TemplateEvent(Name type, std::string name, bool bubbles = false, bool cancelable = false)
        : Event(type, bubbles, cancelable), name(std::move(name))
    {
    }

    std::string name;
};

} // namespace dve

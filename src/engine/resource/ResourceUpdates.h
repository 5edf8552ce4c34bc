#pragma once

#include "engine/resource/Resource.h"

namespace dve {

/// Replaces the held resource, and moves the listener for new content along. Either may be null.
template <std::derived_from<Resource> Kind>
void holdAndFollow(Ref<Kind>& held, std::type_identity_t<Ref<Kind>> next, const EventListener& onUpdated)
{
    if (next == held)
        return;
    if (held)
        held->removeEventListener(ResourceEvent::UPDATED_EVENT, onUpdated);
    held = std::move(next);
    if (held)
        held->addEventListener(ResourceEvent::UPDATED_EVENT, onUpdated);
}

} // namespace dve

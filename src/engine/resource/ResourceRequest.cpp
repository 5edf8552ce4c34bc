/*
 * Forwards a load's outcome to handlers through a receiver object that can be dropped. A new start
 * replaces the receiver, which cuts off the request before it.
 */
#include "engine/resource/ResourceRequest.h"

#include "engine/DVE.h"
#include "engine/resource/ResourceManager.h"

namespace dve {

void ResourceRequest::start(const std::string& filename, const Class& kind, const Handler& onLoaded,
                            const Handler& onFailed)
{
    _receiver = makeRef<Object>();
    const auto relayTo = [this](const Handler& handler) {
        return ResourceCallback(_receiver.get(), [handler](Resource& resource) { handler(&resource); });
    };
    const auto resource = DVE::resourceManager().load(filename, kind, relayTo(onLoaded), relayTo(onFailed));
    // Some refusals also schedule onFailed; cancelling first leaves just the direct call.
    if (!resource) {
        cancel();
        onFailed(nullptr);
    } else if (resource->isLoaded()) {
        onLoaded(resource.get());
    }
}

} // namespace dve

#pragma once

#include "engine/resource/Resource.h"

namespace dve {

/// One object's request for a file, whose outcome no longer reaches it once it has been cancelled or
/// replaced.
class ResourceRequest {
public:
    /// Null stands for a request that the manager refused, which counts as a failure.
    using Handler = Callback<Resource*>;

    /// A resource that is loaded already is reported at once, and again by the manager at the next tick.
    void start(const std::string& filename, const Class& kind, const Handler& onLoaded,
               const Handler& onFailed);
    void cancel() { _receiver = nullptr; }

private:
    /// The receiver of the manager's callbacks, so that dropping it cancels them.
    Ref<Object> _receiver;
};

} // namespace dve

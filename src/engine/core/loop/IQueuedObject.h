#pragma once

#include "foundation/events/Callback.h"

#include <cstdint>

namespace dve {

/// An item of a `SimplePriorityQueue`; a higher priority comes first.
class IPrioritizable {
    DVE_INTERFACE(IPrioritizable, "com.dorvik.engine.core.IPrioritizable")

public:
    virtual std::int64_t priority() const = 0;
    virtual void setPriority(std::int64_t priority) = 0;
};

/// Something that the loop calls back at a virtual time. Its priority is the negative of that time.
class IQueuedObject : public IPrioritizable {
    DVE_INTERFACE(IQueuedObject, "com.dorvik.engine.core.IQueuedObject")

public:
    /// In virtual milliseconds.
    virtual double nextThinkTime() const = 0;
    virtual Callback<> nextThinkCallback() const = 0;
};

} // namespace dve

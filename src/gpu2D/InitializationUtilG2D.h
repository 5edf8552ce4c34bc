#pragma once

#include "foundation/Runtime.h"
#include "foundation/events/Signal.h"

namespace dve {

/// The signals by which a GPU view tells renderers and sheets when they can build, and when to let go.
class InitializationUtilG2D final : public Object {
    DVE_CLASS(InitializationUtilG2D)

public:
    InitializationUtilG2D() = delete;

    /// A view's root exists.
    static Signal<>& initializeRenderers();
    /// A view was disposed, and its context is gone.
    static Signal<>& disposed();

    /// Subscribes the function to `disposed`, once however often this is called.
    template <void (*release)()>
    static void callOnEveryDisposal()
    {
        struct Subscription {
            Subscription() { disposed().add(release); }
        };
        Runtime::get<Subscription>();
    }
};

} // namespace dve

#pragma once

#include "foundation/Runtime.h"
#include "platform/gpu/GpuKit.h"

namespace dve {

/// Knows the GPU kits that exist, and what draws them.
class GpuSystem {
public:
    static GpuSystem& instance() { return Runtime::get<GpuSystem>(); }

    /// The newest kit that is not disposed, or null.
    GpuKit* current() const;
    /// Whether the current kit has its context, so that GPU objects may be built.
    bool hasContext() const;
    /// Whether any surface has a kit on it.
    bool isAnySurfaceVisible() const { return current() != nullptr; }
    /// Whether there are kits and all of them are stopped, so that the last picture should stay.
    bool isSuspended() const;
    /// Back to front. Those that have been freed read null.
    const std::vector<Weak<GpuKit>>& kits() const { return _bySurface; }

    /// GL's renderer text, while there is a real context.
    std::string driverDescription = "No display";
    /// Dispatched when a lost context has been replaced.
    Signal<> contextRestored;

private:
    friend class GpuKit;

    void add(GpuKit& kit);
    void remove(const GpuKit& kit);

    std::vector<Weak<GpuKit>> _newestFirst;
    std::vector<Weak<GpuKit>> _bySurface;
};

} // namespace dve

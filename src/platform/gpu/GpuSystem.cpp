/*
 * Keeps two lists of weak references to the same kits, one by age to find the current kit and one
 * by surface for drawing order. Adding and removing must change both.
 */
#include "platform/gpu/GpuSystem.h"

namespace dve {

GpuKit* GpuSystem::current() const
{
    for (const auto& kit : _newestFirst)
        if (kit)
            return kit.get();
    return nullptr;
}

bool GpuSystem::hasContext() const
{
    const GpuKit* kit = current();
    return kit && kit->hasContext();
}

bool GpuSystem::isSuspended() const
{
    // With no kits at all, none_of is true, hence the first condition.
    return current() &&
           std::ranges::none_of(_bySurface, [](const auto& kit) { return kit && kit->isStarted(); });
}

void GpuSystem::add(GpuKit& kit)
{
    // This also drops the kits that have been freed.
    remove(kit);
    _newestFirst.emplace(_newestFirst.begin(), &kit);
    const auto surfaceOf = [](const Weak<GpuKit>& other) { return other->surfaceIndex(); };
    // Among equal indices the new kit goes last, and so in front.
    _bySurface.emplace(std::ranges::upper_bound(_bySurface, kit.surfaceIndex(), {}, surfaceOf), &kit);
}

void GpuSystem::remove(const GpuKit& kit)
{
    for (auto* list : {&_newestFirst, &_bySurface})
        std::erase_if(*list, [&](const Weak<GpuKit>& other) { return !other || other == &kit; });
}

} // namespace dve

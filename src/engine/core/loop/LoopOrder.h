#pragma once

#include <limits>

namespace dve {

/// The priorities at which the engine's own work joins the loop: the one place where the order of a tick and
/// of the frame pass is written down. A higher priority runs first; components run at their
/// `updatePriority`, 0 unless data sets another, and equal priorities in the order of registration.
namespace loopOrder {

// A tick. Input is read first and the controllers next, so that the globals rebuild `Game` from both as they
// stand in this tick; sound follows, and then the components, which see all of it.
inline constexpr double input = std::numeric_limits<double>::max();
// The next double below the input's: the two keep their order whichever registers first, and no priority
// lies between them.
inline constexpr double controllers = 0x1.ffffffffffffep+1023;
inline constexpr double globals = 1000;
inline constexpr double sound = 100;

// The frame pass. Bodies move first, renderers (at 0) pull their place from them, and the scenes sort and
// frame what the renderers have placed.
inline constexpr double physics = 1000;
inline constexpr double scenes = -10;

static_assert(input > controllers && controllers > globals && globals > sound && sound > 0);
static_assert(physics > 0 && 0 > scenes);

} // namespace loopOrder

} // namespace dve

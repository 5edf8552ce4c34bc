/*
 * Finds a blend mode by its name's position in an array, which must therefore keep the order of
 * the enumerators: "erase" at index 4 is Erase.
 */
#include "platform/gpu/GpuBlendMode.h"

namespace dve {

GpuBlendMode gpuBlendModeNamed(std::string_view name)
{
    constexpr std::array<std::string_view, 6> names{"normal", "add", "multiply", "screen", "erase", "none"};
    const auto found = std::ranges::find(names, name);
    return found == names.end() ? GpuBlendMode::Normal : static_cast<GpuBlendMode>(found - names.begin());
}

} // namespace dve

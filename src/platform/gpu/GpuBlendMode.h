#pragma once

#include <cstdint>
#include <string_view>

namespace dve {

/// How a picture is combined with what lies under it.
enum class GpuBlendMode : std::uint8_t { Normal, Add, Multiply, Screen, Erase, None };

/// By its lower-case name. A mode that the GPU cannot draw is drawn as normal.
GpuBlendMode gpuBlendModeNamed(std::string_view name);

} // namespace dve

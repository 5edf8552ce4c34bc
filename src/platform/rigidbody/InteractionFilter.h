#pragma once

#include <cstdint>

namespace dve {

/// Decides which shapes meet: the group of each must share a bit with the mask of the other.
struct InteractionFilter {
    bool shouldCollide(const InteractionFilter& other) const
    {
        return (collisionGroup & other.collisionMask) != 0 && (other.collisionGroup & collisionMask) != 0;
    }
    bool shouldSense(const InteractionFilter& other) const
    {
        return (sensorGroup & other.sensorMask) != 0 && (other.sensorGroup & sensorMask) != 0;
    }

    std::int32_t collisionGroup = 1;
    std::int32_t collisionMask = -1;
    std::int32_t sensorGroup = 1;
    std::int32_t sensorMask = -1;
};

} // namespace dve

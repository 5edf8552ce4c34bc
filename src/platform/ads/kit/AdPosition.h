#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// The codes of the places where a banner can stand.
class AdPosition final : public Object {
    DVE_CLASS(AdPosition)

public:
    static constexpr int ABSOLUTE = -1;
    static constexpr int TOP_LEFT = 1, TOP_CENTER = 2, TOP_RIGHT = 3;
    static constexpr int MIDDLE_LEFT = 4, MIDDLE_CENTER = 5, MIDDLE_RIGHT = 6;
    static constexpr int BOTTOM_LEFT = 7, BOTTOM_CENTER = 8, BOTTOM_RIGHT = 9;

    AdPosition() = delete;
};

} // namespace dve

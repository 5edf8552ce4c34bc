#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// The size of a banner, in pixels.
class AdSize final : public Object {
    DVE_CLASS(AdSize)

public:
    /// The places in an adapter's table of sizes. Those without a name are empty.
    enum Slot {
        PhonePortraitSlot,
        PhoneLandscapeSlot,
        PadPortraitSlot,
        PadLandscapeSlot,
        MediumRectangleSlot,
        SmartBannerSlot = 8,
        SlotCount
    };

    static constexpr Point STANDARD_BANNER{320, 50};
    static constexpr Point IAB_BANNER{468, 60};
    static constexpr Point IAB_MEDIUM_RECTANGLE{300, 250};
    static constexpr Point PHONE_LANDSCAPE{480, 32};
    static constexpr Point PAD_PORTRAIT{768, 90};
    static constexpr Point PAD_LANDSCAPE{1024, 90};
    /// The service fits it to the screen.
    static constexpr Point SMART_BANNER{0, 0};

    explicit AdSize(Point size = STANDARD_BANNER) : width(size.x), height(size.y) {}

    double width;
    double height;
};

} // namespace dve

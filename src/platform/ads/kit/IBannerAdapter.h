#pragma once

#include "platform/ads/kit/AdSize.h"

namespace dve {

/// Shows the banners of one advertising service, and reports on them with `AdEvent`s.
class IBannerAdapter {
    DVE_INTERFACE(IBannerAdapter, "IBannerAdapter")

public:
    virtual bool supportedBanner() const = 0;
    /// Chooses the banner that the next requests are about.
    virtual void setBannerKeys(std::string adUnitId, std::string bannerId) = 0;
    /// `position` is one of `AdPosition`. A banner that exists already keeps its size and place.
    virtual void showBanner(const AdSize& size, int position) = 0;
    virtual void showBannerAbsolute(const AdSize& size, double x, double y) = 0;
    /// Hides every banner.
    virtual void hideBanner() = 0;
    /// Null for an empty slot, and the standard size for a number that is no slot.
    virtual Ref<AdSize> getBannerSize(int slot) const = 0;
};

} // namespace dve

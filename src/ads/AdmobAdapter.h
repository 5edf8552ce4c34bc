#pragma once

#include "foundation/events/EventDispatcher.h"
#include "platform/ads/AdExtension.h"
#include "platform/ads/kit/IBannerAdapter.h"
#include "platform/ads/kit/IInterstitialAdapter.h"

namespace dve {

/// Turns requests for adverts into calls on the advertising extension, and its events into `AdEvent`s.
class AdmobAdapter final : public EventDispatcher, public IBannerAdapter, public IInterstitialAdapter {
    DVE_CLASS(AdmobAdapter)

public:
    AdmobAdapter();

    /// Stops listening to the extension, whose adverts live on.
    void dispose() { _extension.events.removeAllOf(this); }
    bool supportDevice() const { return _extension.supportsDevice(); }
    void setTesting(const std::string& /*deviceId*/) { _extension.enableTestMode(); }

    bool supportedBanner() const override { return true; }
    void setBannerKeys(std::string adUnitId, std::string bannerId) override;
    void showBanner(const AdSize& size, int position) override;
    void showBannerAbsolute(const AdSize& size, double x, double y) override;
    void hideBanner() override { _extension.hideAllBanners(); }
    Ref<AdSize> getBannerSize(int slot) const override;

    bool supportedInterstitial() const override { return true; }
    void setInterstitialKeys(std::string adUnitId, const std::string& key) override;
    void cacheInterstitial() override { _extension.createInterstitial(_adUnitId); }
    bool isInterstitialReady() const override { return _extension.isInterstitialLoaded(); }
    void showInterstitial() override { _extension.showInterstitial(); }

private:
    struct SizeSlot {
        Ref<AdSize> size;
        AdExtension::SizeCode code{};
    };

    /// Only the table's own objects have a code; any other size is a standard banner.
    AdExtension::SizeCode codeOf(const AdSize& size) const;
    bool holdsBanner() const;
    void onAdHandler(Name type, const std::string& data);
    void updateExtensionAfter(Name type);

    AdExtension& _extension = AdExtension::instance();
    std::array<SizeSlot, AdSize::SlotCount> _sizes;
    std::string _adUnitId;
    std::string _bannerId;
    bool _initialLoad = true;
};

} // namespace dve

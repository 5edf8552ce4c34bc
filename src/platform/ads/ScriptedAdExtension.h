#pragma once

#include "platform/ads/AdExtension.h"

#include <map>
#include <optional>

namespace dve {

/// An advertising service whose part a test plays: nothing loads, fails or closes until `send` says so.
class ScriptedAdExtension final : public AdExtension {
public:
    struct Banner {
        BannerRequest request;
        bool isVisible = false;
    };
    struct Interstitial {
        std::string adUnitId;
        bool isLoaded = false;
        bool isVisible = false;
    };

    /// Does what the service does before it reports such an event, then reports it.
    void send(Name type, const std::string& data = {});

    bool supportsDevice() const override { return true; }
    void enableTestMode() override { isInTestMode = true; }

    std::vector<std::string> bannerIds() const override;
    void createBanner(const BannerRequest& request) override;
    void showBanner(const std::string& id) override;
    void hideAllBanners() override;
    void removeBanner(const std::string& id) override { banners.erase(id); }

    void createInterstitial(const std::string& adUnitId) override;
    bool isInterstitialLoaded() const override { return interstitial && interstitial->isLoaded; }
    void showInterstitial() override;
    void removeInterstitial() override { interstitial.reset(); }

    std::map<std::string, Banner> banners;
    std::optional<Interstitial> interstitial;
    /// How many banners and interstitials have been created.
    int creationCount = 0;
    bool isInTestMode = false;
};

} // namespace dve

#pragma once

#include "foundation/Runtime.h"
#include "foundation/events/Signal.h"
#include "foundation/geometry/Geometry.h"
#include "foundation/values/Name.h"

namespace dve {

class UnsupportedAdExtension;

/// The device's advertising service. It holds banners by id, and at most one interstitial.
class AdExtension {
public:
    using DefaultForm = UnsupportedAdExtension;

    /// The service's own numbers.
    enum class SizeCode {
        Banner = 0,
        MediumRectangle = 1,
        FullBanner = 2,
        Leaderboard = 3,
        SmartBanner = 5,
        SmartBannerPortrait = 6,
    };

    struct BannerRequest {
        std::string id;
        std::string adUnitId;
        SizeCode size = SizeCode::Banner;
        /// One of `AdPosition`; with `ABSOLUTE`, the banner stands at `point`.
        int position = 0;
        Point point;
    };

    static inline const Name BANNER_LOADED{"onBannerLoaded"};
    static inline const Name BANNER_FAILED_TO_LOAD{"onBannerFailedToLoad"};
    static inline const Name BANNER_OPENED{"onBannerOpened"};
    static inline const Name BANNER_CLOSED{"onBannerClosed"};
    static inline const Name BANNER_LEFT_APPLICATION{"onBannerLeftApplication"};
    static inline const Name INTERSTITIAL_LOADED{"onInterstitialLoaded"};
    static inline const Name INTERSTITIAL_FAILED_TO_LOAD{"onInterstitialFailedToLoad"};
    static inline const Name INTERSTITIAL_OPENED{"onInterstitialOpened"};
    static inline const Name INTERSTITIAL_CLOSED{"onInterstitialClosed"};
    static inline const Name INTERSTITIAL_LEFT_APPLICATION{"onInterstitialLeftApplication"};

    static AdExtension& instance();

    virtual ~AdExtension() = default;

    virtual bool supportsDevice() const = 0;
    /// Serves test adverts, and logs verbosely.
    virtual void enableTestMode() = 0;

    virtual std::vector<std::string> bannerIds() const = 0;
    /// Refused for an id that is held already. The banner shows when it has loaded, before the event is sent.
    virtual void createBanner(const BannerRequest& request) = 0;
    virtual void showBanner(const std::string& id) = 0;
    virtual void hideAllBanners() = 0;
    virtual void removeBanner(const std::string& id) = 0;

    /// Refused while there is one. It does not show by itself.
    virtual void createInterstitial(const std::string& adUnitId) = 0;
    virtual bool isInterstitialLoaded() const = 0;
    /// Does nothing until one has loaded.
    virtual void showInterstitial() = 0;
    virtual void removeInterstitial() = 0;

    /// Dispatched between frames with the event's type and data, which for a loaded banner is its id.
    Signal<Name, const std::string&> events;
};

/// The desktop's form: no adverts are served, and every request is ignored.
class UnsupportedAdExtension final : public AdExtension {
public:
    bool supportsDevice() const override { return false; }
    void enableTestMode() override {}

    std::vector<std::string> bannerIds() const override { return {}; }
    void createBanner(const BannerRequest&) override {}
    void showBanner(const std::string&) override {}
    void hideAllBanners() override {}
    void removeBanner(const std::string&) override {}

    void createInterstitial(const std::string&) override {}
    bool isInterstitialLoaded() const override { return false; }
    void showInterstitial() override {}
    void removeInterstitial() override {}
};

} // namespace dve

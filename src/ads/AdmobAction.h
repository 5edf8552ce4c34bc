#pragma once

#include "ads/AdmobAdapter.h"
#include "platform/ads/kit/AdPosition.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Shows or hides a banner, or shows a full-screen advert, and runs follow-ups on what becomes of it.
///
/// All advert actions share one adapter, which goes with the last of them. Where the device has no
/// advertising there is none, and they do nothing.
class AdmobAction final : public BaseAction {
    DVE_CLASS(AdmobAction)

public:
    static inline const Name AD_TYPE_BANNER{"Banner"};
    static inline const Name AD_TYPE_INTERSTITIAL{"Interstitial"};
    static inline const Name AD_ACTION_SHOW{"show"};
    static inline const Name AD_ACTION_HIDE{"hide"};

    static constexpr int customSizeIndex = -1;
    static constexpr int maxRetries = 3;

    AdmobAction();

    /// False for good once advertising has proved unavailable.
    static bool isSupported();

    Value execute() override;
    void destroy() override;

    Name adType = AD_TYPE_INTERSTITIAL;
    /// Only banners can be hidden, and that needs no keys.
    Name actionType = AD_ACTION_SHOW;
    Ref<ExpressionReference> appIdExpression;
    /// The ad unit's key, which is also the banner's id.
    Ref<ExpressionReference> adKeyExpression;
    /// An `AdSize::Slot`, or `customSizeIndex` for the size that the two expressions give.
    int adSizeIndex = 0;
    Ref<ExpressionReference> adSizeWExpression;
    Ref<ExpressionReference> adSizeHExpression;
    /// One of `AdPosition`; the two expressions give an absolute one.
    int bannerLocation = AdPosition::TOP_CENTER;
    Ref<ExpressionReference> bannerPositionXExpression;
    Ref<ExpressionReference> bannerPositionYExpression;
    /// Loads the next interstitial as soon as one is closed.
    bool autoPreload = false;
    /// Runs when the advert is closed.
    Ref<IAction> action;
    /// Runs when the advert still fails after the retries.
    Ref<IAction> actionOnFailed;
    /// Runs when the user leaves the application through the advert.
    Ref<IAction> actionOnClicked;

private:
    using Handler = void (AdmobAction::*)(Event&);

    void listen(Name type, Handler handler) { _adapter->addEventListener(type, {this, handler}); }
    void stopListening(Name type, Handler handler) { _adapter->removeEventListener(type, {this, handler}); }

    void requestBanner(const std::string& adUnitId, const std::string& key);
    void showBanner();
    Ref<AdSize> bannerSize() const;
    Point evaluatePoint(const Ref<ExpressionReference>& x, const Ref<ExpressionReference>& y) const;
    void requestInterstitial(const std::string& adUnitId, const std::string& key);

    void onFailed(Event& event);
    void onClicked(Event& event);
    void onBannerClosed(Event& event);
    void onInterstitialClosed(Event& event);
    void onInterstitialLoaded(Event& event);

    Ref<AdmobAdapter> _adapter;
    int _retryCount = 0;
    /// A request to show waits for its interstitial to load.
    bool _displayPending = false;
};

} // namespace dve

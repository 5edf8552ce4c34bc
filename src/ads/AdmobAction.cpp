/*
 * Turns an action's settings into banner or interstitial requests on a shared adapter, and answers
 * the adapter's events. Execution evaluates the keys, then picks the request by advert type; each
 * request registers its handlers before it shows or loads anything. The outcome arrives later as
 * events, which retry the request, show an advert that has just loaded or run a follow-up action.
 * Expressions can destroy the action while it runs, so the code checks for that or holds its own
 * reference to the adapter.
 */
#include "ads/AdmobAction.h"

#include "engine/debug/Logger.h"
#include "platform/ads/kit/AdEvent.h"

namespace dve {

namespace {

// The reference is weak, so the actions alone keep the adapter alive, and a new one is made after
// the last of them has gone. Support is assumed until an attempt to make an adapter fails.
struct SharedAdapter {
    static SharedAdapter& instance() { return Runtime::get<SharedAdapter>(); }

    Weak<AdmobAdapter> adapter;
    bool isSupported = true;
};

/// Null where the device has no advertising.
Ref<AdmobAdapter> makeAdapter(const Reporter& reporter)
{
    try {
        const auto adapter = makeRef<AdmobAdapter>();
        Logger::print(reporter, "Admob Initialized!");
        if (adapter->supportDevice())
            return adapter;
        // The adapter subscribed to the extension in its constructor, so that has to be undone
        // before it is dropped.
        adapter->dispose();
    } catch (const std::exception&) {
        // An extension that cannot start is as good as none: the game goes on without adverts.
    }
    return nullptr;
}

} // namespace

void AdmobAction::describe(ClassBuilder<AdmobAction>& type)
{
    using Self = AdmobAction;
    type.named("com.kvo.triggers.actions.AdmobAction")
        .extends<BaseAction>()
        .field("adType", &Self::adType)
        .oneOf({AD_TYPE_BANNER.str(), AD_TYPE_INTERSTITIAL.str()})
        .field("actionType", &Self::actionType)
        .oneOf({AD_ACTION_SHOW.str(), AD_ACTION_HIDE.str()})
        .field("appIdExpression", &Self::appIdExpression)
        .field("adKeyExpression", &Self::adKeyExpression)
        .field("adSizeIndex", &Self::adSizeIndex)
        .field("adSizeWExpression", &Self::adSizeWExpression)
        .field("adSizeHExpression", &Self::adSizeHExpression)
        .field("bannerLocation", &Self::bannerLocation)
        .field("bannerPositionXExpression", &Self::bannerPositionXExpression)
        .field("bannerPositionYExpression", &Self::bannerPositionYExpression)
        .field("autoPreload", &Self::autoPreload)
        .field("action", &Self::action)
        .field("actionOnFailed", &Self::actionOnFailed)
        .field("actionOnClicked", &Self::actionOnClicked)
        .staticProperty("isSupported", [] { return isSupported(); })
        .staticProperty("AD_TYPE_BANNER", [] { return AD_TYPE_BANNER; })
        .staticProperty("AD_TYPE_INTERSTITIAL", [] { return AD_TYPE_INTERSTITIAL; })
        .staticProperty("AD_ACTION_SHOW", [] { return AD_ACTION_SHOW; })
        .staticProperty("AD_ACTION_HIDE", [] { return AD_ACTION_HIDE; });
}

AdmobAction::AdmobAction()
{
    SharedAdapter& shared = SharedAdapter::instance();
    _adapter = shared.adapter.lock();
    if (_adapter || !shared.isSupported)
        return;
    _adapter = makeAdapter(this);
    // A failure stores an empty reference together with false, so later actions return at the test
    // above and do not try the extension again.
    shared = {_adapter, _adapter != nullptr};
}

bool AdmobAction::isSupported()
{
    return SharedAdapter::instance().isSupported;
}

Value AdmobAction::execute()
{
    if (!_adapter)
        return {};
    // Hiding a banner is the one request that works without keys. Anything else ends here, before
    // the base class's execute.
    if (!appIdExpression || !adKeyExpression) {
        if (adType == AD_TYPE_BANNER && actionType == AD_ACTION_HIDE)
            _adapter->hideBanner();
        return {};
    }

    const std::string appId = getExpressionValue(appIdExpression).toString();
    const std::string key = getExpressionValue(adKeyExpression).toString();
    // Evaluating a key may have destroyed this action and emptied _adapter, which both requests
    // use without a check.
    if (isDestroyed())
        return {};
    // An application id of "app" and a key of "unit" make the ad unit id "app/unit"; the key alone
    // also goes along as the banner's id.
    if (adType == AD_TYPE_BANNER)
        requestBanner(appId + '/' + key, key);
    else if (adType == AD_TYPE_INTERSTITIAL)
        requestInterstitial(appId + '/' + key, key);
    return BaseAction::execute();
}

void AdmobAction::destroy()
{
    // The exchange empties the field first, while the local reference keeps the adapter alive
    // through the call even if this was its last user. A second destroy finds null and skips this.
    if (const Ref<AdmobAdapter> adapter = std::exchange(_adapter, nullptr))
        adapter->removeEventListenersOf(this);
    destroyAndDrop(bannerPositionXExpression);
    destroyAndDrop(bannerPositionYExpression);
    for (Ref<IAction>* followUp : {&action, &actionOnFailed, &actionOnClicked})
        destroyAndDrop(*followUp);
    BaseAction::destroy();
}

void AdmobAction::requestBanner(const std::string& adUnitId, const std::string& key)
{
    listen(AdEvent::BANNER_FAILED, &AdmobAction::onFailed);
    listen(AdEvent::BANNER_LEFT_APPLICATION, &AdmobAction::onClicked);
    // The adapter looks up and creates banners by these stored keys, so they must be set before it
    // is asked to show one.
    _adapter->setBannerKeys(adUnitId, key);
    if (actionType == AD_ACTION_SHOW)
        showBanner();
    else if (actionType == AD_ACTION_HIDE)
        _adapter->hideBanner();
}

void AdmobAction::showBanner()
{
    // An expression may destroy this action, which then lets go of the adapter.
    const Ref<AdmobAdapter> adapter = _adapter;
    listen(AdEvent::BANNER_DISMISSED, &AdmobAction::onBannerClosed);
    const Ref<AdSize> size = bannerSize();
    if (!size) {
        Logger::print(this, "Incorrect Banner Size, Exiting...");
        return;
    }
    if (bannerLocation != AdPosition::ABSOLUTE) {
        adapter->showBanner(*size, bannerLocation);
    } else if (bannerPositionXExpression && bannerPositionYExpression) {
        const Point place = evaluatePoint(bannerPositionXExpression, bannerPositionYExpression);
        adapter->showBannerAbsolute(*size, place.x, place.y);
    }
    Logger::print(this, "Show Banner...");
}

Ref<AdSize> AdmobAction::bannerSize() const
{
    // If the custom index is chosen but an expression is missing, the adapter is asked for slot -1
    // and answers with a standard banner.
    if (adSizeIndex == customSizeIndex && adSizeWExpression && adSizeHExpression)
        return makeRef<AdSize>(evaluatePoint(adSizeWExpression, adSizeHExpression));
    return _adapter->getBannerSize(adSizeIndex);
}

Point AdmobAction::evaluatePoint(const Ref<ExpressionReference>& x, const Ref<ExpressionReference>& y) const
{
    // Braces evaluate from left to right, so the expression for x runs before the one for y.
    return {getExpressionValue(x).toNumber(), getExpressionValue(y).toNumber()};
}

void AdmobAction::requestInterstitial(const std::string& adUnitId, const std::string& key)
{
    _adapter->setInterstitialKeys(adUnitId, key);
    // For any other action type the request ends with the keys stored, and nothing is loaded or
    // shown.
    if (actionType != AD_ACTION_SHOW)
        return;
    listen(AdEvent::INTERSTITIAL_RECEIVED, &AdmobAction::onInterstitialLoaded);
    listen(AdEvent::INTERSTITIAL_DISMISSED, &AdmobAction::onInterstitialClosed);
    listen(AdEvent::INTERSTITIAL_FAILED, &AdmobAction::onFailed);
    listen(AdEvent::INTERSTITIAL_LEFT_APPLICATION, &AdmobAction::onClicked);
    if (_adapter->isInterstitialReady()) {
        Logger::print(this, "Show Interstitial...");
        _adapter->showInterstitial();
    } else {
        Logger::print(this, "Loading Interstitial...");
        _adapter->cacheInterstitial();
        _displayPending = true;
    }
}

void AdmobAction::onFailed(Event& event)
{
    // The first three failures each execute the action again, and the fourth finds the count at 3
    // and gives up. The count goes up before execute, so that a failure raised during that call
    // already sees it. A retry evaluates the key expressions afresh.
    if (_retryCount < maxRetries) {
        Logger::print(this, "Retrying afer event ... [{}]", event.type());
        ++_retryCount;
        execute();
        return;
    }
    // This handler serves banners and interstitials alike, so the event's own type decides which
    // registration is removed.
    stopListening(event.type(), &AdmobAction::onFailed);
    _retryCount = 0;
    // Else an interstitial that is loaded later, for whatever reason, would pop up unasked.
    _displayPending = false;
    runChild(actionOnFailed);
}

void AdmobAction::onClicked(Event& event)
{
    // Further clicks are ignored until the next execution registers the handler again.
    stopListening(event.type(), &AdmobAction::onClicked);
    runChild(actionOnClicked);
}

void AdmobAction::onBannerClosed(Event& event)
{
    stopListening(event.type(), &AdmobAction::onBannerClosed);
    runChild(action);
}

void AdmobAction::onInterstitialClosed(Event& /*event*/)
{
    // Comes before the follow-up, which could destroy this action and so empty _adapter.
    if (autoPreload)
        _adapter->cacheInterstitial();
    runChild(action);
}

void AdmobAction::onInterstitialLoaded(Event& event)
{
    // An advert loaded by autoPreload arrives with the flag down: it stays cached and the handler
    // stays registered. Clearing the flag in the same step lets one request show one advert.
    if (!std::exchange(_displayPending, false))
        return;
    stopListening(event.type(), &AdmobAction::onInterstitialLoaded);
    _adapter->showInterstitial();
}

} // namespace dve

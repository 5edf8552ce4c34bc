/*
 * Passes advert requests on to the platform's extension, and sends the extension's events on to
 * listeners under the names of the advert kit. Keys are stored first and read by later calls that
 * create or show, so they must be set beforehand. Banners and interstitials share one stored ad
 * unit id, and the last one set counts. Each event first updates the extension and only then
 * reaches the listeners, who may ask for the next advert at once.
 */
#include "ads/AdmobAdapter.h"

#include "engine/debug/Logger.h"
#include "foundation/Lists.h"
#include "platform/ads/kit/AdEvent.h"
#include "platform/ads/kit/AdPosition.h"

namespace dve {

void AdmobAdapter::describe(ClassBuilder<AdmobAdapter>& type)
{
    type.named("com.kvo.ads.adapters.AdmobAdapter")
        .extends<EventDispatcher>()
        .implements<IBannerAdapter, IInterstitialAdapter>()
        .property("supportDevice", &AdmobAdapter::supportDevice)
        .property("supportedBanner", &AdmobAdapter::supportedBanner)
        .property("supportedInterstitial", &AdmobAdapter::supportedInterstitial);
}

AdmobAdapter::AdmobAdapter()
{
    _extension.events.add({this, &AdmobAdapter::onAdHandler});

    using enum AdExtension::SizeCode;
    // codeOf finds a size by the address of its object, not by its dimensions. getBannerSize must
    // therefore hand out these very objects; a copy would be treated as a standard banner.
    _sizes[AdSize::PhonePortraitSlot] = {makeRef<AdSize>(AdSize::IAB_BANNER), Leaderboard};
    _sizes[AdSize::PhoneLandscapeSlot] = {makeRef<AdSize>(AdSize::PHONE_LANDSCAPE), Banner};
    _sizes[AdSize::PadPortraitSlot] = {makeRef<AdSize>(AdSize::PAD_PORTRAIT), SmartBannerPortrait};
    _sizes[AdSize::PadLandscapeSlot] = {makeRef<AdSize>(AdSize::PAD_LANDSCAPE), FullBanner};
    _sizes[AdSize::MediumRectangleSlot] = {makeRef<AdSize>(AdSize::IAB_MEDIUM_RECTANGLE), MediumRectangle};
    _sizes[AdSize::SmartBannerSlot] = {makeRef<AdSize>(AdSize::SMART_BANNER), SmartBanner};
}

void AdmobAdapter::setBannerKeys(std::string adUnitId, std::string bannerId)
{
    _adUnitId = std::move(adUnitId);
    _bannerId = std::move(bannerId);
}

void AdmobAdapter::showBanner(const AdSize& size, int position)
{
    // Size and position count only at creation, so a banner that is already held comes back as it
    // was made.
    if (holdsBanner()) {
        Logger::print(this, "Banner [{}] already created, just calling show...", _bannerId);
        _extension.showBanner(_bannerId);
    } else {
        Logger::print(this, "Creating Banner [{}] w/ size index [{}]", _bannerId,
                      static_cast<int>(codeOf(size)));
        // The adapter asks for the new banner to be shown later, when BANNER_LOADED arrives.
        _extension.createBanner({_bannerId, _adUnitId, codeOf(size), position});
    }
}

void AdmobAdapter::showBannerAbsolute(const AdSize& size, double x, double y)
{
    // The place is used only for a new banner; one that exists keeps its own.
    if (!holdsBanner())
        _extension.createBanner({_bannerId, _adUnitId, codeOf(size), AdPosition::ABSOLUTE, {x, y}});
    _extension.showBanner(_bannerId);
}

Ref<AdSize> AdmobAdapter::getBannerSize(int slot) const
{
    // A slot outside the table, such as -1, gives a new object, for which codeOf falls back to
    // Banner.
    return slot >= 0 && slot < AdSize::SlotCount ? _sizes[slot].size
                                                 : makeRef<AdSize>(AdSize::STANDARD_BANNER);
}

void AdmobAdapter::setInterstitialKeys(std::string adUnitId, const std::string& /*key*/)
{
    _adUnitId = std::move(adUnitId);
}

AdExtension::SizeCode AdmobAdapter::codeOf(const AdSize& size) const
{
    for (const SizeSlot& slot : _sizes)
        if (slot.size == &size)
            return slot.code;
    return AdExtension::SizeCode::Banner;
}

bool AdmobAdapter::holdsBanner() const
{
    return containsItem(_extension.bannerIds(), _bannerId);
}

void AdmobAdapter::onAdHandler(Name type, const std::string& data)
{
    static const std::unordered_map<Name, Name> resentAs = {
        {AdExtension::BANNER_LOADED, AdEvent::BANNER_RECEIVED},
        {AdExtension::BANNER_FAILED_TO_LOAD, AdEvent::BANNER_FAILED},
        {AdExtension::BANNER_OPENED, AdEvent::BANNER_PRESENTED},
        {AdExtension::BANNER_CLOSED, AdEvent::BANNER_DISMISSED},
        {AdExtension::BANNER_LEFT_APPLICATION, AdEvent::BANNER_LEFT_APPLICATION},
        {AdExtension::INTERSTITIAL_LOADED, AdEvent::INTERSTITIAL_RECEIVED},
        {AdExtension::INTERSTITIAL_FAILED_TO_LOAD, AdEvent::INTERSTITIAL_FAILED},
        {AdExtension::INTERSTITIAL_OPENED, AdEvent::INTERSTITIAL_PRESENTED},
        {AdExtension::INTERSTITIAL_CLOSED, AdEvent::INTERSTITIAL_DISMISSED},
        {AdExtension::INTERSTITIAL_LEFT_APPLICATION, AdEvent::INTERSTITIAL_LEFT_APPLICATION},
    };
    Logger::print(this, "Received AD Event = {}", type);
    // Must come before the dispatch. AdmobAction answers a failure by executing again, and if the
    // failed banner were still held, showBanner would take it for a finished one and create
    // nothing.
    updateExtensionAfter(type);
    // The lookup throws for a type without an entry, so an event added to the extension needs one
    // in the table.
    dispatchEvent(makeRef<AdEvent>(resentAs.at(type), data));
}

void AdmobAdapter::updateExtensionAfter(Name type)
{
    if (type == AdExtension::BANNER_LOADED) {
        // Only the first banner to load hides the others before it is shown; the exchange clears
        // the flag for good.
        if (std::exchange(_initialLoad, false))
            _extension.hideAllBanners();
        _extension.showBanner(_bannerId);
    } else if (type == AdExtension::BANNER_FAILED_TO_LOAD) {
        // While the extension holds a failed or spent advert, it refuses to create the next.
        if (holdsBanner())
            _extension.removeBanner(_bannerId);
    } else if (type == AdExtension::INTERSTITIAL_CLOSED || type == AdExtension::INTERSTITIAL_FAILED_TO_LOAD) {
        // Clears the way for cacheInterstitial, which a listener may call as soon as the event is
        // sent on.
        _extension.removeInterstitial();
    }
}

} // namespace dve

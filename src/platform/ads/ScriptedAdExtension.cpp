/*
 * Plays the advertising service from records in memory, with send acting as the source of its
 * events. Creating an advert only records it; a loaded event given to send updates that record and
 * then goes to the listeners.
 */
#include "platform/ads/ScriptedAdExtension.h"

namespace dve {

void ScriptedAdExtension::send(Name type, const std::string& data)
{
    // The state changes before the dispatch, so a listener already finds the banner visible. An
    // unknown id changes nothing, but its event is still sent.
    if (type == BANNER_LOADED)
        showBanner(data);
    else if (type == INTERSTITIAL_LOADED && interstitial)
        interstitial->isLoaded = true;
    events.dispatch(type, data);
}

std::vector<std::string> ScriptedAdExtension::bannerIds() const
{
    std::vector<std::string> ids;
    for (const auto& [id, banner] : banners)
        ids.push_back(id);
    return ids;
}

void ScriptedAdExtension::createBanner(const BannerRequest& request)
{
    // emplace leaves a banner already held under the id as it was, and only a new one counts.
    if (banners.emplace(request.id, Banner{request}).second)
        ++creationCount;
}

void ScriptedAdExtension::showBanner(const std::string& id)
{
    if (const auto found = banners.find(id); found != banners.end())
        found->second.isVisible = true;
}

void ScriptedAdExtension::hideAllBanners()
{
    for (auto& [id, banner] : banners)
        banner.isVisible = false;
}

void ScriptedAdExtension::createInterstitial(const std::string& adUnitId)
{
    if (interstitial)
        return;
    interstitial = Interstitial{adUnitId};
    ++creationCount;
}

void ScriptedAdExtension::showInterstitial()
{
    if (isInterstitialLoaded())
        interstitial->isVisible = true;
}

} // namespace dve

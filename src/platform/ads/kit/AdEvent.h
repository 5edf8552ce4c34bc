/*
 * Pairs an event name with a string of data, so that one class serves banners and interstitials
 * alike and a listener tells them apart by name. The constants are the names to construct it with.
 */
#pragma once

#include "foundation/events/Event.h"

namespace dve {

/// Something happened to an advert, whichever service shows it.
class AdEvent final : public Event {
    DVE_CLASS(AdEvent)

public:
    static inline const Name BANNER_RECEIVED{"bannerReceived"};
    static inline const Name BANNER_FAILED{"bannerFailed"};
    static inline const Name BANNER_PRESENTED{"bannerPresented"};
    static inline const Name BANNER_DISMISSED{"bannerDismissed"};
    static inline const Name BANNER_LEFT_APPLICATION{"bannerLeftApplication"};
    static inline const Name INTERSTITIAL_RECEIVED{"interstitialReceived"};
    static inline const Name INTERSTITIAL_FAILED{"interstitialFailed"};
    static inline const Name INTERSTITIAL_PRESENTED{"interstitialPresented"};
    static inline const Name INTERSTITIAL_DISMISSED{"interstitialDismissed"};
    static inline const Name INTERSTITIAL_LEFT_APPLICATION{"interstitialLeftApplication"};

    // `data` arrives by value and is moved into the member, so a temporary string is not copied.
    AdEvent(Name type, std::string data) : Event(type), data(std::move(data)) {}

    std::string data;
};

} // namespace dve

#pragma once

#include "foundation/Object.h"

namespace dve {

/// Shows the full-screen adverts of one advertising service, and reports on them with `AdEvent`s.
class IInterstitialAdapter {
    DVE_INTERFACE(IInterstitialAdapter, "IInterstitialAdapter")

public:
    virtual bool supportedInterstitial() const = 0;
    virtual void setInterstitialKeys(std::string adUnitId, const std::string& key) = 0;
    /// Starts to load one, unless there is one already.
    virtual void cacheInterstitial() = 0;
    virtual bool isInterstitialReady() const = 0;
    /// Does nothing unless one is ready.
    virtual void showInterstitial() = 0;
};

} // namespace dve

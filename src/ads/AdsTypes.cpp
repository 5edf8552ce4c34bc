/*
 * Adds the advert action, its adapter and the kit's event, position and size classes to the
 * registry.
 */
#include "ads/AdsTypes.h"

#include "ads/AdmobAction.h"
#include "foundation/reflection/ClassRegistry.h"
#include "platform/ads/kit/AdEvent.h"

namespace dve {

void registerAdsTypes(ClassRegistry& registry)
{
    registry.add<AdmobAction, AdmobAdapter, AdEvent, AdPosition, AdSize>();
}

} // namespace dve

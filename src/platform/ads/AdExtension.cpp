/*
 * Gives callers the advertising service that Runtime holds.
 */
#include "platform/ads/AdExtension.h"

namespace dve {

AdExtension& AdExtension::instance()
{
    return Runtime::get<AdExtension>();
}

} // namespace dve

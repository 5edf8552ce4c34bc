/*
 * Declares the function that adds the advert classes to a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerAdsTypes(ClassRegistry& registry);

} // namespace dve

/*
 * Declares the one call that puts the trigger and action classes into a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerTriggerTypes(ClassRegistry& registry);

} // namespace dve

/*
 * Declares the one call that puts the state classes into a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerStatesTypes(ClassRegistry& registry);

} // namespace dve

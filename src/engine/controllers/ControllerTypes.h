/*
 * Declares the registration call for the controller classes, with the registry only
 * forward-declared.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerControllerTypes(ClassRegistry& registry);

} // namespace dve

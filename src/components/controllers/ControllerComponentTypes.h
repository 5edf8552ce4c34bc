/*
 * Declares the registration call for the controller components, taking the registry by reference.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerControllerComponentTypes(ClassRegistry& registry);

} // namespace dve

/*
 * Declares the registration call, which needs just a forward declaration of the registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerBasicTypes(ClassRegistry& registry);

} // namespace dve

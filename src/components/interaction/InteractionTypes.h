/*
 * Declares the one call that enters the interaction classes in a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerInteractionTypes(ClassRegistry& registry);

} // namespace dve

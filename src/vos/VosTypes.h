/*
 * Declares the function that adds the general condition classes to a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerVosTypes(ClassRegistry& registry);

} // namespace dve

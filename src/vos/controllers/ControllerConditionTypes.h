/*
 * Declares the function that adds the game controller conditions to a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerControllerConditionTypes(ClassRegistry& registry);

} // namespace dve

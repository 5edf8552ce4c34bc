/*
 * Declares the function that adds the animation classes to a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerAnimationTypes(ClassRegistry& registry);

} // namespace dve

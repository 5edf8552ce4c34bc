/*
 * Declares the one call that registers the physics classes.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerPhysicsTypes(ClassRegistry& registry);

} // namespace dve

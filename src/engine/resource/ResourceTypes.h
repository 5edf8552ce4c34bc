/*
 * Declares the one call that registers the engine's resource classes.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerResourceTypes(ClassRegistry& registry);

} // namespace dve

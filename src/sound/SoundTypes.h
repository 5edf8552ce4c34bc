/*
 * Declares the one call that puts the sound classes into a registry.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerSoundTypes(ClassRegistry& registry);

} // namespace dve

#pragma once

namespace dve {

class ClassRegistry;

/// Lets data find the display list's classes and the input events by name.
void registerPlatformTypes(ClassRegistry& registry);

} // namespace dve

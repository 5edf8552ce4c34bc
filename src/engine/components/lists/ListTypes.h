/*
 * Declares the registration call for the list classes, with the registry only forward-declared.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerListTypes(ClassRegistry& registry);

} // namespace dve

/*
 * Declares the one call that registers the state machine types.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerStateMachineTypes(ClassRegistry& registry);

} // namespace dve

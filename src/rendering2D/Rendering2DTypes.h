/*
 * Declares the function that registers the 2D rendering classes.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerRendering2DTypes(ClassRegistry& registry);

} // namespace dve

/*
 * Declares the one function that registers the GPU rendering classes.
 */
#pragma once

namespace dve {

class ClassRegistry;

void registerGpu2DTypes(ClassRegistry& registry);

} // namespace dve

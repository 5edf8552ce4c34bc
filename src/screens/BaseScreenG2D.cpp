/*
 * Registers the GPU screen's type with its name, base and interface.
 */
#include "screens/BaseScreenG2D.h"

namespace dve {

void BaseScreenG2D::describe(ClassBuilder<BaseScreenG2D>& type)
{
    type.named("com.dorvik.screens.BaseScreenG2D").extends<GpuContainer>().implements<IScreen>();
}

} // namespace dve

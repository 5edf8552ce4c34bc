/*
 * Registers the type with its name, base class and interface.
 */
#include "screens/BaseScreen.h"

namespace dve {

void BaseScreen::describe(ClassBuilder<BaseScreen>& type)
{
    type.named("com.dorvik.screens.BaseScreen").extends<Sprite>().implements<IScreen>();
}

} // namespace dve

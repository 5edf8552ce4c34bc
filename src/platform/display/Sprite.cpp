/*
 * Registers the class as "Sprite", derived from DisplayObjectContainer, with no properties or
 * methods.
 */
#include "platform/display/Sprite.h"

namespace dve {

void Sprite::describe(ClassBuilder<Sprite>& type)
{
    type.named("Sprite").extends<DisplayObjectContainer>();
}

} // namespace dve

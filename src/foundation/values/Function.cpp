/*
 * Gives the abstract callable type its reflected name, "Function".
 */
#include "foundation/values/Function.h"

#include "foundation/reflection/Reflection.h"

namespace dve {

void Function::describe(ClassBuilder<Function>& type)
{
    type.named("Function");
}

} // namespace dve

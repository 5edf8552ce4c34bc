/*
 * Calls run in the machine that made the function. It is held weakly, so `call` locks it for the
 * length of the run and throws when it no longer exists.
 */
#include "scripting/machine/ScriptFunction.h"

#include "scripting/machine/VirtualMachine.h"

namespace dve {

ScriptFunction::ScriptFunction(VirtualMachine& machine, Ref<WordCode> code, Address entry, Ref<Object> scope)
    : code(std::move(code)), entry(entry), scope(std::move(scope)), _machine(&machine)
{
}

Value ScriptFunction::call(const Value& thisObject, Arguments arguments)
{
    const Ref<VirtualMachine> machine = _machine.lock();
    if (!machine)
        throw Error("The machine of this script function is gone.");
    return machine->executeFunction(*this, thisObject, arguments);
}

} // namespace dve

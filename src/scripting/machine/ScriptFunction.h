#pragma once

#include "foundation/values/Function.h"
#include "scripting/machine/WordCode.h"

namespace dve {

/// A function written in a script. It runs in the program and the scope that made it, whoever calls it.
class ScriptFunction final : public Function {
public:
    ScriptFunction(VirtualMachine& machine, Ref<WordCode> code, Address entry, Ref<Object> scope);

    Value call(const Value& thisObject, Arguments arguments) override;

    const Ref<WordCode> code;
    const Address entry;
    const Ref<Object> scope;

private:
    Weak<VirtualMachine> _machine;
};

} // namespace dve

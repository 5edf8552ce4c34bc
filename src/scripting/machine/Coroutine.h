#pragma once

#include "scripting/machine/Scopes.h"
#include "scripting/machine/WordCode.h"

namespace dve {

/// A body that runs inline in its caller's run and can suspend it. To scripts it is a plain object.
class Coroutine final : public DynamicObject {
public:
    Coroutine(Ref<WordCode> code, Address entry, const Ref<Object>& scope) : code(std::move(code))
    {
        members().set(scopeMembers::entryPoint, entry);
        members().set(scopeMembers::scope, scope);
    }

    /// The program to which `__entryPoint` refers.
    const Ref<WordCode> code;
};

} // namespace dve

#pragma once

#include "foundation/values/Array.h"

// Scope objects are chained through their member `__scope`, from the innermost to the global object.

namespace dve {

/// The members that the machine keeps in scope objects and coroutines.
namespace scopeMembers {
inline const Name scope("__scope");
inline const Name parentEnvironment("__parentenvironment");
inline const Name entryPoint("__entryPoint");
inline const Name arguments("arguments");
inline const Name parameters("parameters");
} // namespace scopeMembers

/// The scope object of one call of a function or coroutine.
class Activation final : public DynamicObject {
public:
    Activation(Arguments arguments, Value outerScope);

    /// Binds the name to an argument, and lists it in `parameters`.
    void bindParameter(std::size_t index, Name name);

private:
    // Held here too, because a parameter may take the name of either member.
    Ref<Array> _arguments;
    Ref<Array> _parameters;
};

/// Stands in the chain for the object of a `with`.
///
/// The link outward is its own, so one object can be entered many times at once without closing the chain
/// into a ring.
class WithScope final : public Object {
public:
    /// Also leaves `__scope` on the object, which must therefore be dynamic.
    WithScope(Object& object, Object& outer);

    /// The object that holds a scope's variables.
    static Object& variablesOf(Object& scope);

    bool hasMember(Name name) const override { return _object->hasMember(name); }
    bool tryGetMember(Name name, Value& result) override;
    void setMember(Name name, const Value& value) override { _object->setMember(name, value); }
    bool deleteMember(Name name) override { return _object->deleteMember(name); }

private:
    Ref<Object> _object;
    Ref<Object> _outer;
};

/// Null at the end of the chain.
Ref<Object> outerScopeOf(Object& scope);

/// The innermost scope, from `scope` outward, that has the name; null when none has.
Ref<Object> findBinding(Object& scope, Name name);

} // namespace dve

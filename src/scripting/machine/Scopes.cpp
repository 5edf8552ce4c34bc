/*
 * Builds the scope objects and walks the chain that links them. `outerScopeOf` gives one step
 * outward, and `findScope` repeats it until its test succeeds or the chain ends, for name lookup
 * and for the check that `WithScope` makes before it links an object.
 */
#include "scripting/machine/Scopes.h"

#include <bit>

namespace dve {

namespace {

/// A script can write `__scope` and so make a ring. The walk ends on meeting a mark that it moves up at ever
/// longer intervals.
template <class Test>
Ref<Object> findScope(Object& innermost, Test test)
{
    // The mark moves at steps 1, 2, 4, 8 and so on. In a ring of A, B and C it rests on A from
    // step 4, and the walk ends on the return to A after six tests.
    Ref<Object> mark;
    std::size_t steps = 0;
    for (Ref<Object> scope = &innermost; scope && scope != mark; scope = outerScopeOf(*scope)) {
        if (test(*scope))
            return scope;
        if (std::has_single_bit(++steps))
            mark = scope;
    }
    return nullptr;
}

} // namespace

Activation::Activation(Arguments arguments, Value outerScope)
    : _arguments(makeRef<Array>(std::vector<Value>(arguments.begin(), arguments.end())))
{
    members().set(scopeMembers::arguments, _arguments);
    members().set(scopeMembers::scope, std::move(outerScope));
}

void Activation::bindParameter(std::size_t index, Name name)
{
    // The list is stored once, before the name is bound, so a parameter called `parameters` keeps
    // its argument.
    if (!_parameters) {
        _parameters = makeRef<Array>();
        members().set(scopeMembers::parameters, _parameters);
    }
    _parameters->items.emplace_back(name);
    members().set(name, _arguments->at(index));
}

WithScope::WithScope(Object& object, Object& outer) : _object(&variablesOf(object)), _outer(&outer)
{
    // An object already in the chain keeps its link. Entering a, b and then a again would
    // otherwise point a at b while b points at a.
    if (!findScope(outer, [&](Object& scope) { return _object == &variablesOf(scope); }))
        _object->setMember(scopeMembers::scope, &variablesOf(outer));
}

Object& WithScope::variablesOf(Object& scope)
{
    const auto* with = dynamic_cast<WithScope*>(&scope);
    return with ? *with->_object : scope;
}

bool WithScope::tryGetMember(Name name, Value& result)
{
    if (name != scopeMembers::scope)
        return _object->tryGetMember(name, result);
    result = _outer;
    return true;
}

Ref<Object> outerScopeOf(Object& scope)
{
    Value outer;
    scope.tryGetMember(scopeMembers::scope, outer);
    return outer.object();
}

Ref<Object> findBinding(Object& scope, Name name)
{
    return findScope(scope, [name](const Object& candidate) { return candidate.hasMember(name); });
}

} // namespace dve

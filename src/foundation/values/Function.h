#pragma once

#include "foundation/reflection/ClassBuilder.h"

namespace dve {

/// A value that can be called: a method bound to its object, a host function or a script's function.
class Function : public Object {
    DVE_CLASS(Function)

public:
    virtual Value call(const Value& thisObject, Arguments arguments) = 0;

    std::string toString() const override { return "function Function() {}"; }
};

/// A function that a C++ callable stands behind.
class HostFunction final : public Function {
public:
    explicit HostFunction(std::function<Value(Arguments)> body) : _body(std::move(body)) {}

    Value call(const Value&, Arguments arguments) override { return _body(arguments); }

private:
    std::function<Value(Arguments)> _body;
};

/// Wraps a callable with typed parameters, the last of which may have defaults. One that takes `Arguments`
/// gets them all, unconverted.
template <class Callable>
Ref<Function> makeFunction(Name name, Callable callable, std::vector<Value> defaults = {})
{
    return makeRef<HostFunction>(detail::adaptFunction(name, std::move(callable), std::move(defaults)));
}

} // namespace dve

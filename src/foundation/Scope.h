#pragma once

#include <utility>

namespace dve {

/// Runs a step when the scope is left, by an exception too.
template <class Step>
class [[nodiscard]] ScopeExit {
public:
    explicit ScopeExit(Step step) : _step(std::move(step)) {}
    ScopeExit(const ScopeExit&) = delete;
    ScopeExit& operator=(const ScopeExit&) = delete;
    ~ScopeExit() { _step(); }

private:
    Step _step;
};

/// Gives a variable another value until the scope is left: a busy flag, a depth, a current object.
template <class T>
class [[nodiscard]] ScopedValue {
public:
    ScopedValue(T& variable, std::type_identity_t<T> value)
        : _variable(variable), _saved(std::exchange(variable, std::move(value)))
    {
    }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;
    ~ScopedValue() { _variable = std::move(_saved); }

private:
    T& _variable;
    T _saved;
};

} // namespace dve

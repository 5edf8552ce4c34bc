#pragma once

#include "components/stateMachine/IMachine.h"
#include "components/stateMachine/ITransition.h"

namespace dve {

/// A transition that is always open, and the base of those that are not.
class Transition : public Object, public ITransition {
    DVE_CLASS(Transition)

public:
    explicit Transition(Text targetState = {}) : _targetState(std::move(targetState)) {}

    const Text& targetState() const override { return _targetState; }
    void setTargetState(Text name) override { _targetState = std::move(name); }
    bool evaluate(IMachine*) override { return true; }

private:
    Text _targetState;
};

} // namespace dve

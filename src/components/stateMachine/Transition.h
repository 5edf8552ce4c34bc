#pragma once

#include "components/stateMachine/IMachine.h"
#include "components/stateMachine/ITransition.h"
#include "components/stateMachine/StateTable.h"
#include "foundation/markup/XmlNode.h"

namespace dve {

class IEntity;

/// A transition that is always open, and the base of those that are not.
class Transition : public Object, public ITransition {
    DVE_CLASS(Transition)

public:
    explicit Transition(Text targetState = {}) : _targetState(std::move(targetState)) {}

    const Text& targetState() const override { return _targetState; }
    void setTargetState(Text name) override { _targetState = std::move(name); }
    bool evaluate(IMachine*) override { return true; }

    /// Says, as a fault of its file, what keeps a transition that a file gave from ever being taken: a target
    /// that the machine's states lack. `from` names the state that it leads out of.
    virtual void check(IEntity& entity, const StateTable& machine, const Text& machineName, Name from) const;

private:
    Text _targetState;
    XmlNode _targetPlace;
};

} // namespace dve

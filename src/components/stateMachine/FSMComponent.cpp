#include "components/stateMachine/FSMComponent.h"

#include "foundation/Error.h"

namespace dve {

void FSMComponent::describe(ClassBuilder<FSMComponent>& type)
{
    using Self = FSMComponent;
    type.named("com.dorvik.components.stateMachine.FSMComponent")
        .extends<TickedComponent>()
        .field("paused", &Self::paused)
        .property("stateMachine", &Self::stateMachine, &Self::setStateMachine)
        .property("currentState", &Self::currentState, [](Self& component, const Value& state) {
            // A tween of a state to itself, the game's way to wait, writes numbers, which name no state.
            if (state.isText())
                component.setCurrentState(state.toName());
        });
}

void FSMComponent::setStateMachine(Ref<Machine> machine)
{
    if (isRegistered())
        bindMachineTo(nullptr);
    _stateMachine = std::move(machine);
    if (isRegistered())
        bindMachineTo(owner());
}

void FSMComponent::setCurrentState(Name name)
{
    if (!_stateMachine)
        return;
    // Whoever wrote the name learns that it leads nowhere, and where it is written, if a file wrote it.
    if (!name.empty() && !_stateMachine->getState(name))
        throw ReferenceError(_stateMachine->lacksState(this->name(), name));
    _stateMachine->setCurrentState(name);
}

void FSMComponent::onTick(double)
{
    if (_stateMachine && !paused)
        _stateMachine->tick();
}

void FSMComponent::onAdd()
{
    TickedComponent::onAdd();
    bindMachineTo(owner());
    if (_stateMachine)
        _stateMachine->checkStates(*owner(), name());
}

void FSMComponent::onRemove()
{
    bindMachineTo(nullptr);
    TickedComponent::onRemove();
}

void FSMComponent::bindMachineTo(IEntity* entity) const
{
    if (_stateMachine)
        _stateMachine->setPropertyBag(entity);
}

} // namespace dve

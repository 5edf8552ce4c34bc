#include "components/stateMachine/FSMComponent.h"

namespace dve {

void FSMComponent::describe(ClassBuilder<FSMComponent>& type)
{
    using Self = FSMComponent;
    type.named("com.dorvik.components.stateMachine.FSMComponent")
        .extends<TickedComponent>()
        .field("paused", &Self::paused)
        .property("stateMachine", &Self::stateMachine, &Self::setStateMachine)
        .property("currentState", &Self::currentState, &Self::setCurrentState);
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
    if (_stateMachine)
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
        _stateMachine->checkTransitions(*owner(), name());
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

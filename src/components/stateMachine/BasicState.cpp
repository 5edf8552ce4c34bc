/*
 * Implements a state driven by a list of transitions. Entering it may announce an event through
 * the machine's property bag, and each tick tries the transitions in order until one of them
 * changes the machine's state.
 */
#include "components/stateMachine/BasicState.h"

namespace dve {

void BasicState::describe(ClassBuilder<BasicState>& type)
{
    type.named("com.dorvik.components.stateMachine.BasicState")
        .implements<IState>()
        .field("enterEvent", &BasicState::enterEvent)
        .field("transitions", &BasicState::transitions)
        .typeHint(ITransition::interfaceName)
        .method("addTransition", &BasicState::addTransition);
}

void BasicState::addTransition(const Ref<ITransition>& transition)
{
    // The field is writable through reflection, so the list may have been set to null.
    if (!transitions)
        transitions = makeRef<OrderedArray>();
    // The key is the current length as text: at length 2 the new transition goes in under "2".
    transitions->members().set(std::to_string(transitions->length()), transition);
}

void BasicState::enter(IMachine& machine)
{
    if (const Ref<IPropertyBag> bag = enterEvent.empty() ? nullptr : machine.propertyBag())
        bag->eventDispatcher().dispatchEventWith(enterEvent.toName());
}

void BasicState::tick(IMachine& machine)
{
    // The local reference keeps the list alive if a transition's code or the state change replaces
    // the field.
    if (const Ref<OrderedArray> tried = transitions)
        tried->members().anyOf([&](const MemberTable::Entry& entry) {
            auto* transition = entry.value.as<ITransition>();
            // A member that is no transition is skipped. An open transition whose target is
            // unknown yields false from `setCurrentState`, so the search goes on to the next one.
            return transition && transition->evaluate(&machine) &&
                   machine.setCurrentState(transition->targetState().toName());
        });
}

} // namespace dve

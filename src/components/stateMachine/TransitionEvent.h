#pragma once

#include "components/stateMachine/IState.h"
#include "foundation/events/Event.h"

namespace dve {

/// A machine has changed its state. It travels on the entity's signal bus, not on its event dispatcher.
class TransitionEvent : public Event {
    DVE_CLASS(TransitionEvent)

public:
    static inline const Name TRANSITION{"fsmStateTransition"};

    using Event::Event;

    /// Null, and without a name, when the machine enters its first state.
    Ref<IState> oldState;
    Text oldStateName;
    Ref<IState> newState;
    Text newStateName;
};

} // namespace dve

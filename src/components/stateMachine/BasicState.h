#pragma once

#include "components/stateMachine/IMachine.h"
#include "components/stateMachine/ITransition.h"
#include "engine/core/OrderedArray.h"

namespace dve {

/// A state that, in each tick, takes the first of its transitions that is open and leads somewhere.
class BasicState : public Object, public virtual IState {
    DVE_CLASS(BasicState)

public:
    void addTransition(const Ref<ITransition>& transition);

    void enter(IMachine& machine) override;
    void tick(IMachine& machine) override;
    void exit(IMachine&) override {}

    /// The type of a plain event that the entity dispatches when the state is entered.
    Text enterEvent;
    Ref<OrderedArray> transitions = makeRef<OrderedArray>();
};

} // namespace dve

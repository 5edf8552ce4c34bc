#pragma once

#include "components/stateMachine/BasicState.h"
#include "components/stateMachine/IThinkingState.h"

namespace dve {

/// A state in which a thinking machine sleeps for a fixed time, or for one that a property holds.
class BasicThinkingState : public BasicState, public IThinkingState {
    DVE_CLASS(BasicThinkingState)

public:
    void setDuration(int milliseconds) { _duration = milliseconds; }
    int getDuration(IMachine& machine) override;
    int getTimeForNextTick(IMachine& machine) override;

    /// Goes before the fixed duration.
    Ref<PropertyReference> durationProperty;

private:
    int _duration = 0;
};

} // namespace dve

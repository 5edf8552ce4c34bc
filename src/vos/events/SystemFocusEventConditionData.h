#pragma once

#include "vos/BaseConditionData.h"

namespace dve {

/// Holds once after the application has gained the focus ("activate"), lost it ("deactivate") or begun to end
/// ("exiting"), however much later it is asked.
class SystemFocusEventConditionData final : public BaseConditionData {
    DVE_CLASS(SystemFocusEventConditionData)

public:
    /// Listens from here on, so the engine must have started.
    explicit SystemFocusEventConditionData(Name eventType = {});

    bool evaluate() override { return std::exchange(_statusChanged, false); }
    void destroy() override;

    Name eventType;

private:
    void onStageEvent(Event& event) { _statusChanged |= event.type() == eventType; }

    bool _statusChanged = false;
};

} // namespace dve

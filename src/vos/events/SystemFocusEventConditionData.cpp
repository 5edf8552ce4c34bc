/*
 * Latches one of three stage events until the condition is next evaluated. The constructor
 * subscribes to the main stage, the handler sets a flag when the event's type matches, and
 * evaluating returns and clears that flag.
 */
#include "vos/events/SystemFocusEventConditionData.h"

#include "engine/DVE.h"
#include "platform/stage/Stage.h"

namespace dve {

void SystemFocusEventConditionData::describe(ClassBuilder<SystemFocusEventConditionData>& type)
{
    using Self = SystemFocusEventConditionData;
    type.named("com.orvane.dve.vos.SystemFocusEventConditionData")
        .constructor([](Name eventType) { return makeRef<Self>(eventType); }, {nullptr})
        .field("eventType", &Self::eventType)
        .oneOf({Event::ACTIVATE.str(), Event::DEACTIVATE.str(), Event::EXITING.str()});
    describeCondition(type);
}

SystemFocusEventConditionData::SystemFocusEventConditionData(Name eventType) : eventType(eventType)
{
    // Hears all three types because `eventType` is a public field that may change later.
    for (const Name type : {Event::ACTIVATE, Event::DEACTIVATE, Event::EXITING})
        DVE::mainStage().addEventListener(type, {this, &SystemFocusEventConditionData::onStageEvent});
}

void SystemFocusEventConditionData::destroy()
{
    // The listeners are bound to `this`, so they must not outlive the object.
    DVE::mainStage().removeEventListenersOf(this);
    BaseConditionData::destroy();
}

} // namespace dve

#pragma once

#include "engine/entity/EntityComponent.h"
#include "triggers/ITriggerComponent.h"

namespace dve {

/// Runs all of its actions each time its entity dispatches a certain event. It never stops them.
class TriggerComponent : public EntityComponent, public ITriggerComponent {
    DVE_CLASS(TriggerComponent)

public:
    Ref<Array> actions() const override { return _actions; }
    void setActions(Ref<Array> actions) override;
    /// The latest event received.
    const Ref<Event>& event() const { return _event; }
    const Value& lastReturn() const override { return _lastReturn; }
    void execute() override;

    IEntityComponent& component() final { return *this; }
    bool runsWhilePaused() const override { return false; }

    /// Read at registration.
    Text eventType;

protected:
    void onAdd() override;
    void onRemove() override;

private:
    void onEvent(Event& event);

    Ref<Array> _actions = makeRef<Array>();
    Ref<Event> _event;
    Value _lastReturn;
};

} // namespace dve

#pragma once

#include "engine/entity/IEntity.h"
#include "engine/scripting/ExpressionReference.h"
#include "engine/util/Ownership.h"
#include "triggers/actions/IAction.h"

namespace dve {

/// The base of actions: it knows the owning component, and reads paths and expressions on that one's entity.
///
/// An override of `destroy` lets go of what the action owns with `destroyAndDrop`, then calls this base.
class BaseAction : public Object, public IAction {
    DVE_CLASS(BaseAction)

public:
    explicit BaseAction(const ActionType& type = ActionType::ONETIME) : _type(type) {}

    Value execute() override { return {}; }
    void updateGlobalExpressionProperty() override {}
    void clearGlobalExpressionProperty() override {}
    void stop() override { _stopped = true; }
    void destroy() override;

    // Rules give their actions their owner again before each run, and so the test is inlined and the change
    // is not.
    void setOwner(ITriggerComponent* owner) override
    {
        if (_owner.get() != owner)
            takeOwner(owner);
    }
    ITriggerComponent* owner() const final { return _owner.get(); }
    const Text& label() const final { return _label; }
    void setLabel(Text label) final { _label = std::move(label); }
    const ActionType& type() const final { return _type; }
    bool isDestroyed() const final { return _destroyed; }
    bool isStopped() const { return _stopped; }

    /// Null while the owner has no entity, and once the action is destroyed.
    Ref<IEntity> entity() const;
    /// A literal's own text, or the text form of what a path leads to; none for null and undefined.
    Text getPropertyReferenceValue(const Ref<PropertyReference>& reference,
                                   const Value& defaultValue = nullptr) const;
    /// The same as a number, without making a text of it on the way.
    double getPropertyReferenceNumber(const Ref<PropertyReference>& reference, double defaultValue) const;
    /// With the entity as `Self`. Undefined without an expression.
    Value getExpressionValue(const Ref<ExpressionReference>& expression) const;

protected:
    void clearStopped() { _stopped = false; }

    /// What the path leads to from the entity, if that is a `T`.
    template <class T>
    Ref<T> resolve(const Ref<PropertyReference>& reference) const
    {
        const Ref<IEntity> source = entity();
        const Value found = source ? source->getProperty(reference) : Value();
        return found.as<T>();
    }
    /// Follows the path only while `kept` is empty, and keeps what it finds there.
    template <class T>
    Ref<T> resolveOnce(const Ref<PropertyReference>& reference, Weak<T>& kept) const
    {
        if (!kept)
            kept = resolve<T>(reference);
        return kept.lock();
    }

    // For child and follow-up actions; each does nothing for null.
    void adoptChild(const Ref<IAction>& child) const;
    /// Gives the child this action's owner and runs it, unless this action has been destroyed.
    void runChild(Ref<IAction> child) const;
    static void stopChild(Ref<IAction> child);

private:
    void takeOwner(ITriggerComponent* owner);

    const ActionType& _type;
    Weak<ITriggerComponent> _owner;
    Text _label;
    bool _stopped = false;
    bool _destroyed = false;
};

} // namespace dve

/*
 * Gives actions what they share: an owner, lookups of properties and expressions on the owner's
 * entity, and the running and stopping of child actions. The property lookups fall back to the
 * caller's default when there is no entity. A destroyed action has lost its owner and starts no
 * more children.
 */
#include "triggers/actions/BaseAction.h"

#include "engine/util/Literal.h"

namespace dve {

void BaseAction::describe(ClassBuilder<BaseAction>& type)
{
    type.named("com.dorvik.triggers.actions.BaseAction")
        .implements<IAction>()
        .property("isStopped", &BaseAction::isStopped)
        .property("isDestroyed", &BaseAction::isDestroyed)
        .property("owner", &BaseAction::owner, &BaseAction::setOwner)
        .editorIgnore()
        .property("label", &BaseAction::label, &BaseAction::setLabel)
        .property("type", &BaseAction::type)
        .method("execute", &BaseAction::execute)
        .method("stop", &BaseAction::stop);
}

void BaseAction::destroy()
{
    _owner = nullptr;
    _destroyed = true;
}

void BaseAction::takeOwner(ITriggerComponent* owner)
{
    _owner = owner;
}

Ref<IEntity> BaseAction::entity() const
{
    // The entity is asked for anew at each call, so it follows a change of owner; without an owner
    // it is null.
    return _owner ? _owner->component().owner() : nullptr;
}

Text BaseAction::getPropertyReferenceValue(const Ref<PropertyReference>& reference,
                                           const Value& defaultValue) const
{
    // A literal is its own value and needs no entity, so it works before an owner is set.
    if (reference && isLiteral(reference->property()))
        return reference->property();
    const Ref<IEntity> source = entity();
    return (source ? source->getProperty(reference, defaultValue) : defaultValue).toText();
}

double BaseAction::getPropertyReferenceNumber(const Ref<PropertyReference>& reference,
                                              double defaultValue) const
{
    if (reference && isLiteral(reference->property()))
        return stringToNumber(reference->property().str());
    const Ref<IEntity> source = entity();
    return source ? source->getProperty(reference, defaultValue).toNumber() : defaultValue;
}

Value BaseAction::getExpressionValue(const Ref<ExpressionReference>& expression) const
{
    // The temporary reference lasts until the full expression ends, so the entity is held during
    // the evaluation.
    return ExpressionReference::getExpressionValue(expression, entity().get());
}

void BaseAction::adoptChild(const Ref<IAction>& child) const
{
    if (child)
        child->setOwner(owner());
}

void BaseAction::runChild(Ref<IAction> child) const
{
    if (!child || _destroyed)
        return;
    // The child takes this action's present owner before it runs, because its own lookups start
    // from that owner.
    adoptChild(child);
    child->execute();
}

// Taking the reference by value holds the child for the call, even if stopping it clears the place
// it came from.
void BaseAction::stopChild(Ref<IAction> child)
{
    if (child)
        child->stop();
}

} // namespace dve

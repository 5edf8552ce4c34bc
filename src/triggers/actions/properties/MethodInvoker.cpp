/*
 * Resolves a method by its path on the action's entity and calls it with arguments worked out just
 * before the call. execute prepares the arguments one after another through argumentValue, then
 * hands them to invoke, which looks the method up and ends a failed call in a report or a log
 * line, except for a ReportedError, which passes through. The path itself is checked once, from
 * setOwner, as soon as an entity is at hand.
 */
#include "triggers/actions/properties/MethodInvoker.h"

#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"
#include "engine/util/ChainGuard.h"

namespace dve {

void MethodInvoker::describe(ClassBuilder<MethodInvoker>& type)
{
    type.named("com.dorvik.triggers.actions.MethodInvoker")
        .extends<BaseAction>()
        .field("methodReference", &MethodInvoker::methodReference)
        .typeHint("com.dorvik.engine.entity.PropertyReference")
        .field("passReferences", &MethodInvoker::passReferences)
        .field("args", &MethodInvoker::args);
}

Value MethodInvoker::execute()
{
    const Ref<IEntity> target = entity();
    // The method may be the `execute` of this action's own rule.
    const ChainGuard guard(this, "execute");
    if (!target || !guard)
        return {};
    // The items are copied, so the replacements below leave args as it was written and the next
    // run works its arguments out afresh.
    std::vector<Value> arguments = args ? args->items : std::vector<Value>();
    for (Value& argument : arguments)
        argument = argumentValue(*target, argument);
    // Working out an argument can run rules that destroy this action, and destroy clears
    // methodReference, so the call is then left out.
    return isDestroyed() ? Value() : invoke(*target, arguments);
}

void MethodInvoker::setOwner(ITriggerComponent* owner)
{
    BaseAction::setOwner(owner);
    // The flag goes up only when an entity was found, so an owner without one leaves the check to
    // a later call.
    if (const Ref<IEntity> target = _pathChecked ? nullptr : entity()) {
        _pathChecked = true;
        Serializer::instance().checkPath(*target, methodReference, Name("the call calls nothing"),
                                         PathUse::InPlay);
    }
}

void MethodInvoker::destroy()
{
    destroyItems<ExpressionReference>(args.get());
    methodReference = nullptr;
    BaseAction::destroy();
}

Value MethodInvoker::argumentValue(IEntity& target, const Value& argument) const
{
    if (auto* path = passReferences ? argument.as<PropertyReference>() : nullptr)
        return target.getProperty(path);
    auto* expression = argument.as<ExpressionReference>();
    if (!expression)
        return argument;
    // The context has to be set before value() is asked, so that the expression is worked out
    // against the target entity.
    expression->setSelfContext(target.Self());
    return expression->value();
}

Value MethodInvoker::invoke(IEntity& target, Arguments arguments) const
{
    // This reference keeps the path alive for the catch blocks, even if the called method destroys
    // this action and so clears methodReference.
    const Ref<PropertyReference> path = methodReference;
    try {
        const Value method = target.getProperty(path);
        return fromValue<Function>(method).call(nullptr, arguments);
    } catch (const ReportedError&) {
        // A rule that the method ran has failed, and said where.
        throw;
    } catch (const ArgumentCountError& error) {
        if (path && path->place())
            Serializer::instance().reportRunFault(path->place(),
                                                  fmt::format("the call fails: {}", error.what()));
        else
            Logger::error(this, "execute", "MethodInvoker Failed:{}", error.what());
    } catch (const Error&) {
        if (!path || !path->place())
            Logger::error(this, "execute", "MethodInvoker Failed: Method reference {} does not exist",
                          Value(path));
        // A path of a file that leads nowhere has been said where it is written as the game read it.
        else if (target.doesPropertyExist(path))
            Serializer::instance().reportRunFault(
                path->place(), fmt::format("nothing is called: the path {} leads to no method", Value(path)));
    }
    // A failure handled above gives undefined, which a caller cannot tell from a method that
    // returned nothing.
    return {};
}

} // namespace dve

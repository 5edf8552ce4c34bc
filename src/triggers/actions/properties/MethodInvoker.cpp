#include "triggers/actions/properties/MethodInvoker.h"

#include "engine/debug/Logger.h"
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
    std::vector<Value> arguments = args ? args->items : std::vector<Value>();
    for (Value& argument : arguments)
        argument = argumentValue(*target, argument);
    return isDestroyed() ? Value() : invoke(*target, arguments);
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
    expression->setSelfContext(target.Self());
    return expression->value();
}

Value MethodInvoker::invoke(IEntity& target, Arguments arguments) const
{
    const Ref<PropertyReference> path = methodReference;
    try {
        const Value method = target.getProperty(path);
        return fromValue<Function>(method).call(nullptr, arguments);
    } catch (const ReportedError&) {
        // A rule that the method ran has failed, and said where.
        throw;
    } catch (const ArgumentCountError& error) {
        Logger::error(this, "execute", "MethodInvoker Failed:{}", error.what());
    } catch (const Error&) {
        Logger::error(this, "execute", "MethodInvoker Failed: Method reference {} does not exist",
                      Value(path));
    }
    return {};
}

} // namespace dve

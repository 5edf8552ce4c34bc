#include "engine/scripting/ExpressionEnvironment.h"

#include "engine/DVE.h"
#include "engine/entity/IEntity.h"
#include "engine/scripting/ExpressionUtils.h"
#include "scripting/compiler/Parser.h"
#include "scripting/compiler/Scanner.h"

namespace dve {

ExpressionEnvironment::ExpressionEnvironment()
{
    DynamicObject& globals = _machine->getGlobalObject();
    globals.setMember("Entity", &GlobalExpEntities());
    globals.setMember("Point", &classOf<PointObject>());
    globals.setMember("Rectangle", &classOf<RectangleObject>());
    globals.setMember("DVE", &classOf<DVE>());
    ExpressionUtils::importStaticMethods(globals);
    ExpressionUtils::importBuiltIns(globals);
    for (const auto& [name, value] : DVE::GLOBAL_DYNAMIC_OBJECT().members().entries())
        globals.setMember(name, value);
}

ExpressionByteCode* ExpressionEnvironment::findCachedExpressionCode(const std::string& expression) const
{
    const auto found = _expressionCache.find(expression);
    return found == _expressionCache.end() ? nullptr : found->second.get();
}

ExpressionByteCode& ExpressionEnvironment::compile(const std::string& expression)
{
    if (ExpressionByteCode* cached = findCachedExpressionCode(expression))
        return *cached;

    Scanner scanner(
        fmt::format("var {} = {}{}", _result.name, expression, expression.ends_with(';') ? "" : ";"));
    const auto entry = makeRef<ExpressionByteCode>(expression, Parser(&scanner).parse(_machine.get()));
    _expressionCache.emplace(entry->expression, entry);
    return *entry;
}

void ExpressionEnvironment::evaluate(const Ref<WordCode>& code, const Value& self, Value& result)
{
    if (_machine->isRunning()) [[unlikely]]
        runNested(code, self, result);
    else
        run(code, self, result);
}

void ExpressionEnvironment::runNested(const Ref<WordCode>& code, const Value& self, Value& result)
{
    // The evaluation that this one interrupts still needs both of its globals.
    MemberTable& globals = _machine->getGlobalObject().members();
    const ScopeExit restore([&, outerSelf = _self.in(globals), outerResult = _result.in(globals)] {
        _self.in(globals) = outerSelf;
        _result.in(globals) = outerResult;
    });
    run(code, self, result);
}

inline void ExpressionEnvironment::run(const Ref<WordCode>& code, const Value& self, Value& result)
{
    MemberTable& globals = _machine->getGlobalObject().members();
    _self.in(globals).update(self);
    const bool suspended = _machine->evaluate(code);
    if (!suspended)
        result.update(_result.in(globals));
}

} // namespace dve

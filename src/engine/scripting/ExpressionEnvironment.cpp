#include "engine/scripting/ExpressionEnvironment.h"

#include "engine/DVE.h"
#include "engine/entity/IEntity.h"
#include "engine/scripting/ExpressionUtils.h"
#include "foundation/Strings.h"
#include "scripting/compiler/Parser.h"
#include "scripting/compiler/Scanner.h"
#include "scripting/compiler/VMSyntaxError.h"

#include <algorithm>

namespace dve {

namespace {

/// Where a place in the rewritten text lies in the text as written. Rewriting only puts a 0 before some full
/// stops, so each character that is not in both is one of those.
std::size_t placeAsWritten(std::string_view rewritten, std::string_view written, std::size_t place)
{
    std::size_t inWritten = 0;
    for (std::size_t index = 0; index < std::min(place, rewritten.size()); ++index)
        if (inWritten < written.size() && rewritten[index] == written[inWritten])
            ++inWritten;
    return inWritten;
}

/// "Syntax error in "1+.5" at character 3 ("."): unexpected token", the characters counted from 1, and on a
/// text of several lines within its line.
std::string describeSyntaxError(std::string_view text, std::size_t tokenStart, std::size_t tokenEnd,
                                std::string_view reason)
{
    // Whatever follows a complete expression ends the statement that holds it, which the author never wrote.
    if (reason == "Variable declaration must end with ;")
        reason = "unexpected token";
    if (tokenStart >= text.size())
        return fmt::format("Syntax error in \"{}\" at its end: {}", text, reason);

    const std::string_view before = text.substr(0, tokenStart);
    const std::size_t lineStart = before.rfind('\n') + 1; // 0 on the first line
    const std::size_t column = decodeUtf8(before.substr(lineStart)).size() + 1;
    const std::string line = text.find('\n') == std::string_view::npos
                                 ? std::string()
                                 : fmt::format("line {}, ", std::ranges::count(before, '\n') + 1);
    const std::string token =
        tokenEnd > tokenStart ? fmt::format(" (\"{}\")", text.substr(tokenStart, tokenEnd - tokenStart)) : "";
    return fmt::format("Syntax error in \"{}\" at {}character {}{}: {}", text, line, column, token, reason);
}

} // namespace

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

ExpressionByteCode& ExpressionEnvironment::compile(const std::string& expression, std::string_view written)
{
    if (ExpressionByteCode* cached = findCachedExpressionCode(expression))
        return *cached;

    const std::string opening = fmt::format("var {} = ", _result.name);
    // On a line of its own, the statement's end cannot fall into a comment that closes the text.
    Scanner scanner(fmt::format("{}{}\n;", opening, expression));
    Ref<WordCode> byteCode;
    try {
        byteCode = Parser(&scanner).parse(_machine.get());
    } catch (const VMSyntaxError& error) {
        // The author never saw the statement around the text, nor the 0 that it gained.
        const auto place = [&](std::size_t inSource) {
            return placeAsWritten(expression, written, std::max(inSource, opening.size()) - opening.size());
        };
        // A comment left open took the rest of the text, and the statement's end with it. The scanner reads
        // no further than the parser asks, so once it has met one, nothing before it was at fault.
        if (const auto comment = scanner.openComment())
            throw VMSyntaxError(
                describeSyntaxError(written, place(*comment), place(*comment), "the comment is not closed"));
        throw VMSyntaxError(describeSyntaxError(written, place(scanner.tokenStart()),
                                                place(scanner.tokenEnd()), error.reason()));
    }
    const auto entry = makeRef<ExpressionByteCode>(expression, std::move(byteCode));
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

/*
 * Runs a compilation and reads programs and function bodies, writing to the generator as tokens
 * arrive. Each routine starts at the token held in `_token` and leaves it just past its own
 * construct. A function's words lie inline among those around it, so its label is placed after the
 * body. The state of a body and the nesting depth are held by scoped values.
 */
#include "scripting/compiler/Parser.h"

#include "scripting/compiler/VMSyntaxError.h"
#include "scripting/machine/VirtualMachine.h"

namespace dve {

Ref<WordCode> Parser::parse(VirtualMachine* target)
{
    if (!scanner)
        throw Error("The parser has no scanner.");
    scanner->rewind();
    // This drops the words and pending values of an earlier parse, and the target with them, so
    // `vmtarget` has to be set afterwards.
    _generator = {};
    _generator.vmtarget = target;
    if (target)
        target->optimized = true;

    nextToken();
    parse_sourceElements();
    // A "}" ends the elements of a body, and the program has none open.
    if (_token)
        causeSyntaxError("'}' closes nothing", "it closes nothing");
    return _generator.getCode();
}

// Tokens

bool Parser::accept(std::string_view type)
{
    if (!isToken(type))
        return false;
    nextToken();
    return true;
}

void Parser::expect(std::string_view type, std::string_view construct)
{
    if (!accept(type))
        causeSyntaxError(fmt::format("'{}' not found in {}", type, construct),
                         fmt::format("\"{}\" is missing", type));
}

Name Parser::expectIdentifier(std::string_view message, std::string_view reason)
{
    if (!isToken("identifier"))
        causeSyntaxError(message, reason);
    // The name is taken out first, because the next line replaces the token.
    const Name name = _token->value.toName();
    nextToken();
    return name;
}

void Parser::causeSyntaxError(std::string_view message, std::string_view reason) const
{
    throw VMSyntaxError(fmt::format("Parser [causeSyntaxError] on line {} {} ({}) {}",
                                    scanner->getLineNumber(), message, _token ? _token->type : "null",
                                    scanner->getLine()),
                        std::string(reason.empty() ? message : reason));
}

ScopedValue<int> Parser::descend()
{
    // The count rises by one at a time, so equality is enough: 640 levels may be open, and the
    // next is refused.
    if (_nesting == maxNesting)
        causeSyntaxError("nesting is too deep");
    return {_nesting, _nesting + 1};
}

// Programs and functions

void Parser::parse_sourceElements()
{
    // At least one element is read, so a caller that allows an empty body must look for the "}"
    // itself.
    do
        parse_sourceElement();
    while (_token && !isToken("}"));
}

void Parser::parse_sourceElement()
{
    if (isToken("function") || isToken("coroutine")) {
        parse_function(true);
        // The function's value is still pending after it was stored under its name, and a
        // declaration has no other consumer.
        _generator.popAndDestroyStack();
    } else if (isStatementFirst(tokenType())) {
        parse_statement();
    } else {
        causeSyntaxError("SourceElement found an unexpected token", "unexpected token");
    }
}

void Parser::parse_function(bool isDeclaration)
{
    const auto nesting = descend();
    // The forced setting turns the word "function" into a coroutine too, and messages then name
    // what is compiled, not what was written.
    const bool isCoroutine = _parseForceCoroutine || isToken("coroutine");
    const std::string_view keyword = isCoroutine ? "coroutine" : "function";
    const std::string construct = fmt::format("{} {}", keyword, isDeclaration ? "declaration" : "expression");
    nextToken();

    std::optional<Name> name;
    if (isDeclaration || isToken("identifier"))
        name = expectIdentifier(fmt::format("{} name not found in {}", keyword, construct),
                                fmt::format("a name must follow \"{}\"", keyword));

    Label end = isCoroutine ? _generator.putCoroutine() : _generator.putFunction();
    {
        // A fresh state also clears `hasLastReturn`, so a return in the surrounding body cannot
        // suppress this one's.
        const ScopedValue body(_body, {isCoroutine ? Body::Kind::Coroutine : Body::Kind::Function});
        _generator.beginNewScope();
        expect("(", construct);
        parse_parameters();
        expect(")", construct);
        expect("{", construct);
        if (!isToken("}"))
            parse_sourceElements();
        // `function f() {}` has no return of its own; without this one, execution would run on
        // past the body's end.
        if (!_body.hasLastReturn)
            putReturn(ExpressionResult::createLiteral({}));
        expect("}", construct);
        // Closed before the name is stored below, so that the surrounding scope is the innermost
        // again by then.
        _generator.closeScope();
    }
    _generator.setLabel(end);
    if (name)
        _generator.putSetLocalVariable(*name, ExpressionResult::createStack());
}

void Parser::parse_parameters()
{
    if (!isToken("identifier"))
        return;
    std::uint32_t index = 0;
    // Indexes count from 0. A comma demands another name, so `(a,)` is refused.
    do
        _generator.putArgument(
            index++, expectIdentifier("Parameter name is required", "a parameter's name is missing"));
    while (accept(","));
}

void Parser::putReturn(const ExpressionResult& value)
{
    if (_body.kind == Body::Kind::Coroutine)
        _generator.putReturnCoroutine(value);
    else
        _generator.putReturnFunction(value);
}

} // namespace dve

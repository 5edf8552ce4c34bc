/*
 * Compiles expressions with one routine per level of precedence, each calling the next tighter one
 * for its operands. The operand travels up in `result`: operators fold literals while compiling,
 * names and members stay unread until their use is settled, and a value whose instruction is
 * written is marked as a stack operand. That mark must agree with the generator's list of pending
 * values, or a consumer would be joined to the wrong instruction. Brackets, arguments and list
 * elements lead back to the looser levels, which is how expressions nest.
 */
#include "scripting/compiler/Parser.h"

#include "foundation/Lists.h"

#include <algorithm>
#include <cctype>

namespace dve {

namespace {

bool isOneOf(std::string_view type, std::initializer_list<std::string_view> types)
{
    return containsItem(types, type);
}

bool isLiteralToken(std::string_view type)
{
    return isOneOf(type, {"string", "number", "bool", "undefined", "null"});
}

/// The words of the language, which cannot stand for a name; true, null and undefined among them.
bool isKeywordToken(std::string_view type)
{
    // Operators and brackets do not begin with a letter, which sets them apart from words. The
    // cast matters because `std::isalpha` is undefined for a negative char.
    return !type.empty() && std::isalpha(static_cast<unsigned char>(type.front())) &&
           !isOneOf(type, {"identifier", "number", "string"});
}

std::optional<Opcode> compoundAssignmentOpcode(std::string_view type)
{
    // A plain "=" is left out on purpose: it has no operation, and the caller tests for it
    // separately.
    static constexpr std::pair<std::string_view, Opcode> assignments[] = {
        {"*=", Opcode::MUL}, {"/=", Opcode::DIV},  {"%=", Opcode::MOD},  {"+=", Opcode::ADD},
        {"-=", Opcode::SUB}, {"<<=", Opcode::LSH}, {">>=", Opcode::RSH}, {">>>=", Opcode::URSH},
        {"&=", Opcode::AND}, {"^=", Opcode::XOR},  {"|=", Opcode::OR},
    };
    for (const auto& [token, opcode] : assignments)
        if (token == type)
            return opcode;
    return std::nullopt;
}

} // namespace

bool Parser::isUnaryExpressionFirst(std::string_view type)
{
    // The three sets are nested, and the prefix operators are what this one adds.
    // parse_unaryExpression relies on that difference to recognize them.
    return isOneOf(type, {"delete", "typeof", "++", "--", "+", "-", "~", "!"}) ||
           isMemberExpressionFirst(type);
}

bool Parser::isMemberExpressionFirst(std::string_view type)
{
    return isOneOf(type, {"new", "function"}) || isPrimaryExpressionFirst(type);
}

bool Parser::isPrimaryExpressionFirst(std::string_view type)
{
    return isOneOf(type, {"this", "identifier", "{", "[", "("}) || isLiteralToken(type);
}

ExpressionResult Parser::read(Routine routine)
{
    ExpressionResult result;
    (this->*routine)(result);
    // A variable or member becomes a pending value here, through the reference, while a literal
    // stays a constant that an operator may still fold.
    _generator.putExpressionResult(result);
    return result;
}

void Parser::produce(Routine routine)
{
    // Needed where the consumer takes no operand of its own, or where two branches must each leave
    // a destination word to be joined.
    if (const ExpressionResult result = read(routine); result.isLiteral())
        _generator.putLiteral(result);
}

void Parser::discard(ExpressionResult result)
{
    // The read is written even though its value is dropped. Its destination then becomes the
    // discard slot, while a literal leaves nothing to drop.
    _generator.putExpressionResult(result);
    if (result.isStack())
        _generator.popAndDestroyStack();
}

// Comma, assignments and choices

void Parser::parse_expression(ExpressionResult& result)
{
    parse_assignmentExpression(result);
    while (accept(",")) {
        // In `a, b` the value of a is finished off before b is parsed, and b starts from an empty
        // result.
        discard(std::exchange(result, {}));
        parse_assignmentExpression(result);
    }
}

void Parser::parse_assignmentExpression(ExpressionResult& result)
{
    const auto nesting = descend();
    parse_conditionalExpression(result);
    const std::optional<Opcode> operation = compoundAssignmentOpcode(tokenType());
    if (!operation && !isToken("="))
        return;
    // The left side was parsed as an ordinary expression. `a + b = 1` fails here because the sum
    // has already become a stack operand.
    if (!result.isVariableOrMember())
        causeSyntaxError("L-value must be a variable or property",
                         "only a variable or a property can be assigned to");
    nextToken();

    if (operation) {
        const auto pending = ExpressionResult::createStack();
        // For `a += 2` this leaves the old value of a pending, the addition consumes it, and the
        // assignment takes the sum. `pending` describes both values, since a stack operand only
        // says that the value is on the list.
        _generator.putReadForUpdate(result);
        _generator.putBinaryOperation(*operation, pending, read(&Parser::parse_assignmentExpression));
        _generator.putAssignment(result, pending);
    } else {
        // The object was read when the access was parsed, but the key was not. Reading it now puts
        // it before the right side and meets the condition of putAssignment.
        if (result.isMember())
            _generator.putExpressionResult(*result.getMemberExpression());
        // The routine calls itself for the right side, so `a = b = 3` assigns b first and then
        // gives its value to a.
        _generator.putAssignment(result, read(&Parser::parse_assignmentExpression));
    }
    // The assigned value stays pending, for an outer expression to use or discard.
    result.setTypeStack();
}

void Parser::parse_conditionalExpression(ExpressionResult& result)
{
    parse_logicalORExpression(result);
    if (!accept("?"))
        return;

    Label otherwise, end;
    _generator.putExpressionResult(result);
    _generator.putIf(result, otherwise);
    // Both branches are produced, not just read: even a constant needs an instruction whose
    // destination can be filled in later.
    produce(&Parser::parse_assignmentExpression);
    // Taken off the list so that the second branch starts with the same pending values as the
    // first; only one of the two will run.
    const Address whenTrue = _generator.popStack();
    _generator.putJump(end);

    _generator.setLabel(otherwise);
    expect(":", "?: statement");
    produce(&Parser::parse_assignmentExpression);
    // Whichever branch ran, its value must reach the same consumer, so the first destination is
    // chained to the second.
    _generator.setStackPatch(whenTrue);
    _generator.setLabel(end);
    result.setTypeStack();
}

void Parser::parse_shortCircuit(ExpressionResult& result, Routine operand, std::string_view token)
{
    (this->*operand)(result);
    while (accept(token)) {
        // One copy of the left value is tested; the other is the result if it decides.
        Label end;
        _generator.putExpressionResult(result);
        // In `a || b` the conditional jump uses up one copy of a, and the other stays pending as
        // the possible result. Constants take this path as well and are not folded.
        _generator.putDuplicate(result);
        result.setTypeStack();
        if (token == "||")
            _generator.putNif(result, end);
        else
            _generator.putIf(result, end);
        // The left copy leaves the list while the right side is written, then shares the consumer
        // of the right value. In `a || b || c` the joined value becomes the left side of the next
        // round.
        const Address left = _generator.popStack();

        produce(operand);
        _generator.setStackPatch(left);
        _generator.setLabel(end);
    }
}

void Parser::parse_logicalORExpression(ExpressionResult& result)
{
    parse_shortCircuit(result, &Parser::parse_logicalANDExpression, "||");
}

void Parser::parse_logicalANDExpression(ExpressionResult& result)
{
    parse_shortCircuit(result, &Parser::parse_bitwiseORExpression, "&&");
}

// Operators with two operands

void Parser::parse_binary(ExpressionResult& result, Routine operand,
                          std::initializer_list<BinaryOperator> choices)
{
    (this->*operand)(result);
    // The loop groups from the left: `8 - 3 - 2` folds to 5 and then to 3. At the end of the text
    // the token type is empty and matches no choice.
    for (;;) {
        const BinaryOperator* chosen = std::ranges::find(choices, tokenType(), &BinaryOperator::token);
        if (chosen == choices.end())
            return;
        nextToken();
        // The left side is read before the right is parsed, so in `a + f()` the value of a is
        // fetched before the call can change it.
        _generator.putExpressionResult(result);
        const ExpressionResult right = read(operand);
        // Folding needs two constants side by side. `1 + 2 + a` becomes 3 + a with one addition,
        // but `a + 1 + 2` keeps two, because its left side is pending after the first.
        if (result.isLiteral() && right.isLiteral()) {
            result.setValue(chosen->fold(result.value, right.value));
        } else {
            _generator.putBinaryOperation(chosen->opcode, result, right);
            result.setTypeStack();
        }
    }
}

void Parser::parse_bitwiseORExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_bitwiseXORExpression, {{"|", Opcode::OR, operators::bitwiseOr}});
}

void Parser::parse_bitwiseXORExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_bitwiseANDExpression, {{"^", Opcode::XOR, operators::bitwiseXor}});
}

void Parser::parse_bitwiseANDExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_equalityExpression, {{"&", Opcode::AND, operators::bitwiseAnd}});
}

void Parser::parse_equalityExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_relationalExpression,
                 {{"==", Opcode::CEQ, operators::equal},
                  {"!=", Opcode::CNE, operators::notEqual},
                  {"===", Opcode::CSEQ, operators::strictlyEqual},
                  {"!==", Opcode::CSNE, operators::strictlyNotEqual}});
}

void Parser::parse_relationalExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_shiftExpression,
                 {{"<", Opcode::CLT, operators::less},
                  {">", Opcode::CGT, operators::greater},
                  {"<=", Opcode::CLE, operators::lessOrEqual},
                  {">=", Opcode::CGE, operators::greaterOrEqual},
                  {"instanceof", Opcode::INSOF, operators::instanceOf}});
}

void Parser::parse_shiftExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_additiveExpression,
                 {{"<<", Opcode::LSH, operators::shiftLeft},
                  {">>", Opcode::RSH, operators::shiftRight},
                  {">>>", Opcode::URSH, operators::shiftRightUnsigned}});
}

void Parser::parse_additiveExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_multiplicativeExpression,
                 {{"+", Opcode::ADD, operators::add}, {"-", Opcode::SUB, operators::subtract}});
}

void Parser::parse_multiplicativeExpression(ExpressionResult& result)
{
    parse_binary(result, &Parser::parse_unaryExpression,
                 {{"*", Opcode::MUL, operators::multiply},
                  {"/", Opcode::DIV, operators::divide},
                  {"%", Opcode::MOD, operators::modulo}});
}

// Operators with one operand

void Parser::parse_unaryExpression(ExpressionResult& result)
{
    const auto nesting = descend();
    const std::string_view prefix = tokenType();
    // Only a prefix operator goes on below. Any other token, even one that starts no expression,
    // is passed down, and parse_primaryExpression reports it if need be.
    if (!isUnaryExpressionFirst(prefix) || isMemberExpressionFirst(prefix))
        return parse_postfixExpression(result);
    nextToken();
    // The operand is completed first, so prefixes apply from the inside out: `-~a` complements a
    // and then negates it.
    parse_unaryExpression(result);

    // A plus sign does nothing: it does not even convert to a number.
    if (prefix == "-") {
        applyNegation(result);
    } else if (prefix == "~") {
        applyUnary(result, Opcode::NOT, operators::complement);
    } else if (prefix == "!") {
        applyUnary(result, Opcode::LNOT, operators::logicalNot);
    } else if (prefix == "typeof") {
        applyUnary(result, Opcode::TYPEOF, operators::typeOf);
    } else if (prefix == "delete") {
        applyDelete(result);
    } else if (prefix == "++") {
        // The operand goes over unread, since an update needs the variable or member to write back
        // to and not just its value.
        _generator.putIncrement(result);
        result.setTypeStack();
    } else if (prefix == "--") {
        _generator.putDecrement(result);
        result.setTypeStack();
    }
}

void Parser::applyUnary(ExpressionResult& operand, Opcode opcode, operators::Unary fold)
{
    // A constant is replaced in place and writes no words, so the operators around it can go on
    // folding.
    if (operand.isLiteral())
        return operand.setValue(fold(operand.value));
    _generator.putExpressionResult(operand);
    _generator.putUnaryOperation(opcode, operand);
}

void Parser::applyNegation(ExpressionResult& operand)
{
    if (operand.isLiteral())
        return operand.setValue(-operand.value.toNumber());
    _generator.putExpressionResult(operand);
    // Negation is written as a subtraction from zero: `-a` becomes 0 - a.
    _generator.putBinaryOperation(Opcode::SUB, ExpressionResult::createLiteral(0), operand);
}

void Parser::applyDelete(ExpressionResult& operand)
{
    if (operand.isMember()) {
        // Only the key is read, never the member itself, because the deletion needs to know the
        // place and not what it holds.
        _generator.putExpressionResult(*operand.getMemberExpression());
        _generator.putDeleteMember(*operand.getObjectExpression(), *operand.getMemberExpression());
    } else {
        // A variable is handed over unread, so that its name arrives and not its value.
        _generator.putDelete(operand);
    }
    operand.setTypeStack();
}

void Parser::parse_postfixExpression(ExpressionResult& result)
{
    // At most one postfix operator is taken. Its result is a plain value, which can no longer be
    // assigned to.
    parse_leftHandSideExpression(result);
    if (isToken("++"))
        _generator.putPostfixIncrement(result);
    else if (isToken("--"))
        _generator.putPostfixDecrement(result);
    else
        return;
    // Only now, so that a refusal of the operand points at the operator.
    nextToken();
    result.setTypeStack();
}

// Calls, members and primary expressions

void Parser::parse_callExpression(ExpressionResult& result)
{
    parse_memberExpression(result);
    while (isToken("(")) {
        // The arguments are evaluated and pushed before the call is written, and before a member's
        // key or a variable callee is read.
        const std::uint32_t count = parse_arguments();
        if (result.isMember()) {
            // A member call keeps object and key apart instead of reading the member first, so the
            // call instruction receives the object as well.
            _generator.putExpressionResult(*result.getMemberExpression());
            _generator.putCallMember(*result.getObjectExpression(), *result.getMemberExpression(), count);
        } else if (result.isStack()) {
            // The callee is a value already pending, as for the second call in `f(1)(2)`. Each
            // argument's value went straight to its push, which leaves the callee on top again.
            _generator.putCallFunctor(count);
        } else {
            _generator.putCall(result, count);
        }
        result.setTypeStack();
    }
}

void Parser::parse_memberExpression(ExpressionResult& result)
{
    const auto nesting = descend();
    if (isToken("function") || isToken("coroutine")) {
        parse_function(false);
        result.setTypeStack();
    } else if (accept("new")) {
        // The constructor includes its member accesses but no call, so in `new a.b(1)` it is a.b
        // and the parentheses belong to `new`. Without parentheses the count is 0.
        produce(&Parser::parse_memberExpression);
        _generator.putNew(isToken("(") ? parse_arguments() : 0);
        result.setTypeStack();
    } else {
        parse_primaryExpression(result);
    }
    parse_memberAccesses(result);
}

void Parser::parse_memberAccesses(ExpressionResult& result)
{
    while (isToken("[") || isToken(".")) {
        // Each further access reads what came before it: in `a.b.c` the value of a.b becomes the
        // object of c. The last access stays unread, so it can still be assigned, called or
        // deleted.
        _generator.putExpressionResult(result);
        ExpressionResult key;
        if (accept("[")) {
            parse_expression(key);
            expect("]", "array access");
        } else {
            nextToken();
            // The name becomes a constant key, so `a.b` gives the same operand as `a["b"]`.
            key.setTypeLiteral(expectIdentifier("'.' not found in property access",
                                                isKeywordToken(tokenType())
                                                    ? "a keyword cannot name a property after \".\": "
                                                      "write the name in brackets and quotes"
                                                    : "a property's name must follow \".\""));
        }
        result.setTypeMember(result.clone(), std::move(key));
    }
}

void Parser::parse_primaryExpression(ExpressionResult& result)
{
    if (isToken("identifier") || isLiteralToken(tokenType())) {
        using Type = ExpressionResult::Type;
        // The value is copied before the token moves on. For an identifier it is the name, and
        // nothing is read yet.
        result.setTypeAndValue(isToken("identifier") ? Type::Variable : Type::Literal, _token->value);
        return nextToken();
    }
    if (accept("(")) {
        // The inner operand passes through unchanged, which is why this path returns before the
        // stack mark below. `(a.b)(1)` is still a member call.
        parse_expression(result);
        if (!accept(")"))
            causeSyntaxError("matching ')' not found in expression", "\")\" is missing");
        return;
    }

    if (accept("this"))
        _generator.putThis();
    else if (isToken("["))
        _generator.putArrayLiteral(parse_arrayLiteral());
    else if (isToken("{"))
        _generator.putObjectLiteral(parse_objectLiteral());
    else
        causeSyntaxError("unexpected token");
    result.setTypeStack();
}

// Lists

std::uint32_t Parser::parse_arguments()
{
    // Skips the opening bracket without a test; callers have already seen it.
    nextToken();
    const std::uint32_t count = isToken(")") ? 0 : parse_argumentList();
    expect(")", "argument list");
    return count;
}

std::uint32_t Parser::parse_argumentList()
{
    std::uint32_t count = 0;
    do {
        // Each value is pushed as soon as it is evaluated, so the pushes follow the order of the
        // text. A comma must be followed by another argument.
        _generator.putPush(read(&Parser::parse_assignmentExpression));
        ++count;
    } while (accept(","));
    return count;
}

std::uint32_t Parser::parse_arrayLiteral()
{
    nextToken();
    const std::uint32_t count = parse_elementList();
    expect("]", "array initializer");
    return count;
}

std::uint32_t Parser::parse_elementList()
{
    std::uint32_t count = 0;
    do {
        // `[1,,2]` counts 1, then one gap, then 2, which makes 3. In `[1,,]` the gap stands at the
        // end and counts as two, again 3.
        count += parse_elision();
        // Reached at once by `[]`, which gives 0, and after the comma of `[1,]`, which adds no
        // element and gives 1.
        if (isToken("]"))
            break;
        _generator.putPush(read(&Parser::parse_assignmentExpression));
        ++count;
    } while (accept(","));
    return count;
}

std::uint32_t Parser::parse_elision()
{
    std::uint32_t count = 0;
    while (accept(","))
        ++count;
    // Missing elements at the very end count one more than their commas.
    if (count > 0 && isToken("]"))
        ++count;
    // Gaps are pushed as default values, because the array instruction takes as many pushed values
    // as the count says.
    for (std::uint32_t pushed = 0; pushed < count; ++pushed)
        _generator.putPush(ExpressionResult::createLiteral({}));
    return count;
}

std::uint32_t Parser::parse_objectLiteral()
{
    nextToken();
    const std::uint32_t count = isToken("}") ? 0 : parse_propertyNameAndValueList();
    expect("}", "object initializer");
    return count;
}

std::uint32_t Parser::parse_propertyNameAndValueList()
{
    std::uint32_t count = 0;
    do {
        parse_propertyName();
        expect(":", "object name-value initializer");
        // The name was pushed just before, so a pair takes two pushes but counts once: `{a: 1, b:
        // 2}` pushes four values and returns 2.
        _generator.putPush(read(&Parser::parse_assignmentExpression));
        ++count;
    } while (accept(","));
    return count;
}

void Parser::parse_propertyName()
{
    if (!isOneOf(tokenType(), {"identifier", "string", "number"}))
        causeSyntaxError("unexpected token in property name",
                         "a property's name must be a word, a text or a number");
    // An identifier is pushed as a constant too, so `{a: 1}` names the property a and does not
    // read a variable.
    _generator.putPush(ExpressionResult::createLiteral(_token->value));
    nextToken();
}

} // namespace dve

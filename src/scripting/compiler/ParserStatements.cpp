/*
 * Translates statements straight into code in a single pass: each routine consumes its own tokens
 * and calls _generator as it goes, building no tree in between. parse_statement picks the routine
 * by the current token, and routines for compound statements call back into it for the statements
 * they contain. Forward jumps go through a Label that is used first and placed once the code it
 * stands for is reached. What a nested statement must know of its surroundings is in _body: the
 * targets of break and continue, the depth of open with statements and the kind of body.
 */
#include "scripting/compiler/Parser.h"

#include <algorithm>

namespace dve {

bool Parser::isStatementFirst(std::string_view type)
{
    // Holds the same tokens as forms in parse_statement, and a new kind of statement needs both.
    // Missing here, it would end a statement list early; missing there, it would not be given its
    // routine.
    static constexpr std::string_view keywords[] = {"{",     "var",    ";",        "if",      "do",
                                                    "while", "for",    "continue", "break",   "return",
                                                    "with",  "switch", "yield",    "suspend", "loop"};
    // A function may begin an expression but not a statement, so "function" ends a statement list
    // and is left to the caller's expect.
    return std::ranges::count(keywords, type) > 0 || (isExpressionFirst(type) && type != "function");
}

void Parser::parse_statement()
{
    struct Form {
        std::string_view token;
        void (Parser::*routine)();
    };
    static constexpr Form forms[] = {
        {"{", &Parser::parse_block},
        {"var", &Parser::parse_variableStatement},
        {";", &Parser::parse_emptyStatement},
        {"if", &Parser::parse_ifStatement},
        {"for", &Parser::parse_forStatement},
        {"while", &Parser::parse_whileStatement},
        {"do", &Parser::parse_doStatement},
        {"loop", &Parser::parse_loopStatement},
        {"continue", &Parser::parse_jumpStatement},
        {"break", &Parser::parse_jumpStatement},
        {"return", &Parser::parse_returnStatement},
        {"with", &Parser::parse_withStatement},
        {"switch", &Parser::parse_switchStatement},
        {"yield", &Parser::parse_suspensionStatement},
        {"suspend", &Parser::parse_suspensionStatement},
    };

    const auto nesting = descend();
    // Cleared before each statement, so that after "return 1; x();" the flag is false again.
    _body.hasLastReturn = false;
    // What lies on the stack already belongs to an enclosing statement, such as the value of a
    // switch whose bodies are being parsed. cleanUpStack gets this length so that it can tell
    // those entries from the ones left by this statement.
    const std::size_t pending = _generator.getStackLength();

    // "function" has to be tested before isExpressionFirst, which accepts it too and would let a
    // function through as an expression statement.
    if (const Form* form = std::ranges::find(forms, tokenType(), &Form::token); form != std::end(forms))
        (this->*form->routine)();
    else if (isToken("function"))
        causeSyntaxError("Functions are not defined in statements",
                         "a function cannot be declared inside a statement");
    else if (isExpressionFirst(tokenType()))
        parse_expressionStatement();
    else
        causeSyntaxError("Unexpected statement token", "unexpected token");

    _generator.cleanUpStack(pending);
}

// Needs at least one statement, since it parses before it tests. Callers therefore check for an
// empty list first.
void Parser::parse_statementList()
{
    do
        parse_statement();
    while (isStatementFirst(tokenType()));
}

void Parser::parse_block()
{
    nextToken();
    // Any token but "}" enters the list, so a wrong first token is reported by parse_statement and
    // a wrong later one by expect. The block opens no scope of its own.
    if (!isToken("}"))
        parse_statementList();
    expect("}", "block");
}

void Parser::parse_variableStatement()
{
    nextToken();
    do
        parse_variableDeclaration();
    while (accept(","));
    if (!accept(";"))
        causeSyntaxError("Variable declaration must end with ;");
}

void Parser::parse_variableDeclaration()
{
    const Name name = expectIdentifier("Variable name not found in variable declaration",
                                       "a variable's name must follow \"var\"");
    // Without "=" the variable is still assigned, with an empty value, so "var a;" inside a loop
    // resets it on each round. An initializer is an assignment expression, which leaves the comma
    // of "var a = 1, b" to the loop in parse_variableStatement.
    _generator.putSetLocalVariable(name, accept("=") ? read(&Parser::parse_assignmentExpression)
                                                     : ExpressionResult::createLiteral({}));
    _generator.popAndDestroyStack();
}

void Parser::parse_expressionStatement()
{
    discard(read(&Parser::parse_expression));
    expect(";", "expression statement");
}

// The code of the expression is emitted at the point of the call. A loop that must evaluate its
// condition again on each round has to place its label before calling this.
ExpressionResult Parser::parse_head(std::string_view construct)
{
    expect("(", construct);
    ExpressionResult value = read(&Parser::parse_expression);
    expect(")", construct);
    return value;
}

void Parser::parse_ifStatement()
{
    const auto conditional = enterConditional();
    nextToken();
    Label otherwise;
    _generator.putIf(parse_head("if statement"), otherwise);
    parse_statement();
    // The innermost if looks for "else" first, so in "if (a) if (b) x(); else y();" the else
    // belongs to the test of b.
    if (!accept("else"))
        return _generator.setLabel(otherwise);

    // With an else the code reads: test, jump to otherwise if false, first branch, jump to end,
    // otherwise, second branch, end. Without the jump the first branch would run on into the
    // second.
    Label end;
    _generator.putJump(end);
    _generator.setLabel(otherwise);
    parse_statement();
    _generator.setLabel(end);
}

// Loops

void Parser::parse_loopBody(Label& breakLabel, Label& continueLabel)
{
    const auto conditional = enterConditional();
    // The with depth is kept beside each label, so that a jump from inside a with statement knows
    // how many to close. The outer loop's targets return when these objects go.
    const ScopedValue breakTarget(_body.breakTarget, JumpTarget{&breakLabel, _body.withDepth});
    const ScopedValue continueTarget(_body.continueTarget, JumpTarget{&continueLabel, _body.withDepth});
    parse_statement();
}

void Parser::parse_forStatement()
{
    constexpr std::string_view construct = "for statement";
    Label top, next, body, end;
    nextToken();
    expect("(", construct);
    if (accept("var"))
        parse_variableDeclaration();
    else if (!isToken(";"))
        discard(read(&Parser::parse_expression));
    expect(";", construct);

    // The step stands before the body in the text and so in the code, though it runs after it. The
    // order is top, test, jump to body, next, step, jump to top, body, jump to next, end. An
    // omitted test emits no exit, and "for (;;)" runs until something in the body leaves it.
    _generator.setLabel(top);
    if (!isToken(";"))
        _generator.putIf(read(&Parser::parse_expression), end);
    expect(";", construct);
    _generator.putJump(body);

    _generator.setLabel(next);
    if (!isToken(")"))
        discard(read(&Parser::parse_expression));
    expect(")", construct);
    _generator.putJump(top);

    _generator.setLabel(body);
    // A continue goes to the step and not to the test; otherwise "i++" would be skipped.
    parse_loopBody(end, next);
    _generator.putJump(next);
    _generator.setLabel(end);
}

void Parser::parse_whileStatement()
{
    Label top, end;
    nextToken();
    _generator.setLabel(top);
    _generator.putIf(parse_head("while statement"), end);
    parse_loopBody(end, top);
    _generator.putJump(top);
    _generator.setLabel(end);
}

void Parser::parse_doStatement()
{
    Label top, next, end;
    nextToken();
    _generator.setLabel(top);
    parse_loopBody(end, next);
    expect("while", "do statement");
    // Placed before the condition, so that continue still evaluates it. putIf jumps only on false,
    // hence the separate jump back to the top. A ";" after the condition is left to be parsed as
    // an empty statement.
    _generator.setLabel(next);
    _generator.putIf(parse_head("do-while statement"), end);
    _generator.putJump(top);
    _generator.setLabel(end);
}

void Parser::parse_loopStatement()
{
    Label top, end;
    nextToken();
    _generator.setLabel(top);
    parse_loopBody(end, top);
    _generator.putJump(top);
    _generator.setLabel(end);
}

// Leaving

void Parser::parse_jumpStatement()
{
    const std::string_view keyword = tokenType();
    const std::optional<JumpTarget> target = keyword == "break" ? _body.breakTarget : _body.continueTarget;
    nextToken();
    // If the ";" is missing too, expect reports that instead. The code below relies on one of the
    // two checks having stopped a jump without a target.
    if (isToken(";") && !target)
        causeSyntaxError(fmt::format("{} cannot be used here", keyword));
    expect(";", fmt::format("{} statement", keyword));

    // Closes the with statements opened since the target was set: from depth 3 to a loop entered
    // at depth 1, two EWITH are emitted. _body.withDepth stays as it is, because the text that
    // follows is still inside them.
    for (int open = _body.withDepth; open > target->withDepth; --open)
        _generator.putEndWith();
    _generator.putJump(*target->label);
}

void Parser::parse_returnStatement()
{
    if (_body.kind == Body::Kind::Program)
        causeSyntaxError("return is only used in functions or coroutines");
    nextToken();
    putReturn(isExpressionFirst(tokenType()) ? read(&Parser::parse_expression)
                                             : ExpressionResult::createLiteral({}));
    expect(";", "return statement");
    _body.hasLastReturn = _body.lastReturnCaution == 0;
}

void Parser::parse_suspensionStatement()
{
    // Composed before nextToken, while the current token is still the keyword.
    const std::string construct = fmt::format("{} statement", tokenType());
    nextToken();
    if (isToken(";") && _body.kind == Body::Kind::Function)
        causeSyntaxError(construct + " can only be used in a coroutine");
    expect(";", construct);
    _generator.putSuspend();
}

void Parser::parse_withStatement()
{
    nextToken();
    _generator.putWith(parse_head("with statement"));
    // Raised only after the object's expression is parsed, and only for the statement inside. A
    // break in there emits its own EWITH; the one below serves the path that reaches the end.
    const ScopedValue depth(_body.withDepth, _body.withDepth + 1);
    _generator.beginNewScope();
    parse_statement();
    _generator.closeScope();
    _generator.putEndWith();
}

// Switch. Tests and bodies alternate in the code: a failed test jumps to the next test, and the end of a body
// over that test into the next body.

void Parser::parse_switchStatement()
{
    // Take "case 1: a(); default: d(); case 2: b();". The value 1 runs a, d and b; 2 fails the
    // first test, passes the second and runs b; 3 fails both, goes back to d and then runs b.
    Label nextTest, nextBody, end;
    const auto conditional = enterConditional();
    nextToken();
    const ExpressionResult value = parse_head("switch statement");
    // Only break is redirected: a continue inside a switch still belongs to the loop around it.
    const ScopedValue breakTarget(_body.breakTarget, JumpTarget{&end, _body.withDepth});
    expect("{", "switch-case statement");

    // Control must not walk into a leading default before the cases after it are tested.
    if (isToken("default"))
        _generator.putJump(nextTest);
    parse_caseClauses(value, nextTest, nextBody);

    if (accept("default")) {
        Label defaultBody;
        _generator.setLabel(defaultBody);
        parse_clauseBody("default statement", nextBody);
        parse_caseClauses(value, nextTest, nextBody);
        // Once the last case is parsed, a failed test has nowhere further to go, so its jump is
        // pointed back at the default body, wherever that stood among the cases.
        _generator.setLabelAddress(nextTest, defaultBody.address);
    } else {
        _generator.setLabel(nextTest);
    }
    _generator.setLabel(nextBody);
    expect("}", "switch-case statement");
    _generator.setLabel(end);
}

void Parser::parse_caseClauses(const ExpressionResult& value, Label& nextTest, Label& nextBody)
{
    while (accept("case")) {
        // The jump of the previous failed test lands here. The label is then made new for the
        // failure of this one.
        _generator.setLabel(nextTest);
        nextTest.initialize();
        // The comparison uses up a value on the stack, and later cases need it again. A literal
        // can simply be repeated as an operand.
        if (!value.isLiteral())
            _generator.putDuplicate(value);
        _generator.putBinaryOperation(Opcode::CSEQ, value, read(&Parser::parse_expression));
        _generator.putIf(ExpressionResult::createStack(), nextTest);
        parse_clauseBody("case statement", nextBody);
    }
}

void Parser::parse_clauseBody(std::string_view construct, Label& nextBody)
{
    expect(":", construct);
    // The body before jumps here, past this clause's test, which is what makes cases fall through.
    // An empty clause, as in "case 1: case 2:", consists of that jump alone.
    _generator.setLabel(nextBody);
    nextBody.initialize();
    if (isStatementFirst(tokenType()))
        parse_statementList();
    _generator.putJump(nextBody);
}

} // namespace dve

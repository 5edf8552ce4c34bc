#pragma once

#include "foundation/Scope.h"
#include "scripting/compiler/CodeGenerator.h"
#include "scripting/compiler/IParser.h"
#include "scripting/compiler/IScanner.h"
#include "scripting/machine/Operators.h"

#include <initializer_list>

namespace dve {

/// Compiles a script by recursive descent: one pass, one token of lookahead, no syntax tree.
///
/// Parser.cpp reads programs and functions, ParserStatements.cpp statements, ParserExpressions.cpp
/// expressions.
class Parser final : public IParser {
public:
    /// How deep the parser recurses before it refuses a text. A statement takes one level, a bracket three.
    static constexpr int maxNesting = 640;

    explicit Parser(IScanner* scanner = nullptr) : scanner(scanner) {}

    Ref<WordCode> parse(VirtualMachine* target = nullptr) override;
    /// While set, functions are compiled as coroutines.
    void setForceCoroutine(bool force) { _parseForceCoroutine = force; }

    /// Not owned.
    IScanner* scanner;

private:
    using Routine = void (Parser::*)(ExpressionResult&);

    struct BinaryOperator {
        std::string_view token;
        Opcode opcode;
        operators::Binary fold;
    };

    /// Where a `break` or `continue` goes.
    struct JumpTarget {
        Label* label;
        /// The `with` statements that are open there.
        int withDepth;
    };

    /// What the parser knows of the innermost function, coroutine or program. No jump leads out of one.
    struct Body {
        enum class Kind { Program, Function, Coroutine };

        Kind kind = Kind::Program;
        std::optional<JumpTarget> breakTarget;
        std::optional<JumpTarget> continueTarget;
        int withDepth = 0;
        /// The last statement was a return that nothing can skip.
        bool hasLastReturn = false;
        /// The open conditional statements and loops.
        int lastReturnCaution = 0;
    };

    // Tokens
    std::string_view tokenType() const { return _token ? _token->type : std::string_view(); }
    bool isToken(std::string_view type) const { return tokenType() == type; }
    void nextToken() { _token = scanner->getToken(); }
    /// Moves past the token if it is of that type.
    bool accept(std::string_view type);
    /// Moves past the token, or fails with "'TYPE' not found in CONSTRUCT".
    void expect(std::string_view type, std::string_view construct);
    Name expectIdentifier(std::string_view message, std::string_view reason);
    /// `reason` says what is wrong in the words of whoever wrote the text, without the parser's; it is the
    /// message itself when empty.
    [[noreturn]] void causeSyntaxError(std::string_view message, std::string_view reason = {}) const;
    ScopedValue<int> descend();

    static bool isStatementFirst(std::string_view type);
    static bool isExpressionFirst(std::string_view type) { return isUnaryExpressionFirst(type); }
    static bool isUnaryExpressionFirst(std::string_view type);
    static bool isMemberExpressionFirst(std::string_view type);
    static bool isPrimaryExpressionFirst(std::string_view type);

    // Programs and functions
    void parse_sourceElements();
    void parse_sourceElement();
    /// A function or coroutine, whose value is left pending.
    void parse_function(bool isDeclaration);
    void parse_parameters();
    void putReturn(const ExpressionResult& value);

    // Statements
    void parse_statement();
    void parse_statementList();
    void parse_block();
    void parse_variableStatement();
    void parse_variableDeclaration();
    void parse_emptyStatement() { nextToken(); }
    void parse_expressionStatement();
    void parse_ifStatement();
    void parse_forStatement();
    void parse_whileStatement();
    void parse_doStatement();
    void parse_loopStatement();
    void parse_loopBody(Label& breakLabel, Label& continueLabel);
    void parse_jumpStatement();
    void parse_returnStatement();
    void parse_withStatement();
    void parse_switchStatement();
    void parse_caseClauses(const ExpressionResult& value, Label& nextTest, Label& nextBody);
    void parse_clauseBody(std::string_view construct, Label& nextBody);
    void parse_suspensionStatement();
    /// An expression in parentheses, read.
    ExpressionResult parse_head(std::string_view construct);
    ScopedValue<int> enterConditional() { return {_body.lastReturnCaution, _body.lastReturnCaution + 1}; }

    // Expressions, from the lowest precedence to the highest
    void parse_expression(ExpressionResult& result);
    void parse_assignmentExpression(ExpressionResult& result);
    void parse_conditionalExpression(ExpressionResult& result);
    void parse_logicalORExpression(ExpressionResult& result);
    void parse_logicalANDExpression(ExpressionResult& result);
    void parse_bitwiseORExpression(ExpressionResult& result);
    void parse_bitwiseXORExpression(ExpressionResult& result);
    void parse_bitwiseANDExpression(ExpressionResult& result);
    void parse_equalityExpression(ExpressionResult& result);
    void parse_relationalExpression(ExpressionResult& result);
    void parse_shiftExpression(ExpressionResult& result);
    void parse_additiveExpression(ExpressionResult& result);
    void parse_multiplicativeExpression(ExpressionResult& result);
    void parse_unaryExpression(ExpressionResult& result);
    void parse_postfixExpression(ExpressionResult& result);
    void parse_leftHandSideExpression(ExpressionResult& result) { parse_callExpression(result); }
    void parse_callExpression(ExpressionResult& result);
    void parse_memberExpression(ExpressionResult& result);
    void parse_primaryExpression(ExpressionResult& result);

    void parse_shortCircuit(ExpressionResult& result, Routine operand, std::string_view token);
    void parse_binary(ExpressionResult& result, Routine operand,
                      std::initializer_list<BinaryOperator> choices);
    void parse_memberAccesses(ExpressionResult& result);

    // Lists. Each pushes its values and gives their count; the last two count pairs.
    std::uint32_t parse_arguments();
    std::uint32_t parse_argumentList();
    std::uint32_t parse_arrayLiteral();
    std::uint32_t parse_elision();
    std::uint32_t parse_elementList();
    std::uint32_t parse_objectLiteral();
    std::uint32_t parse_propertyNameAndValueList();
    void parse_propertyName();

    /// Parses and reads an operand, which is then a literal or a pending value.
    ExpressionResult read(Routine routine);
    /// The same, but a literal too becomes a pending value.
    void produce(Routine routine);
    void discard(ExpressionResult result);
    void applyUnary(ExpressionResult& operand, Opcode opcode, operators::Unary fold);
    void applyNegation(ExpressionResult& operand);
    void applyDelete(ExpressionResult& operand);

    CodeGenerator _generator;
    std::optional<Token> _token;
    Body _body;
    int _nesting = 0;
    bool _parseForceCoroutine = false;
};

} // namespace dve

#pragma once

#include "foundation/values/Value.h"

#include <memory>

namespace dve {

/// The parser's description of an operand. Names and members stay unread until it is known whether they are
/// read, assigned, called or deleted.
class ExpressionResult {
public:
    enum class Type {
        Empty,
        /// Known while compiling; the value is the constant.
        Literal,
        /// The value is the name.
        Variable,
        Member,
        /// An instruction that is already written will produce it.
        Stack,
    };

    static ExpressionResult createLiteral(Value value);
    static ExpressionResult createStack();

    /// A member's parts are shared with the copy.
    ExpressionResult clone() const { return *this; }
    void initialize() { *this = {}; }

    void setType(Type newType) { type = newType; }
    void setValue(Value newValue) { value = std::move(newValue); }
    void setTypeAndValue(Type newType, Value newValue);
    void setTypeStack() { setTypeAndValue(Type::Stack, nullptr); }
    void setTypeLiteral(Value constant) { setTypeAndValue(Type::Literal, std::move(constant)); }
    void setTypeMember(ExpressionResult object, ExpressionResult member);

    bool isType(Type wanted) const { return type == wanted; }
    bool isLiteral() const { return isType(Type::Literal); }
    bool isVariable() const { return isType(Type::Variable); }
    bool isMember() const { return isType(Type::Member); }
    bool isStack() const { return isType(Type::Stack); }
    bool isVariableOrMember() const { return isVariable() || isMember(); }

    /// The parts of a member; null for any other type.
    ExpressionResult* getObjectExpression() const { return isMember() ? _object.get() : nullptr; }
    ExpressionResult* getMemberExpression() const { return isMember() ? _member.get() : nullptr; }

    Type type = Type::Empty;
    Value value = nullptr;

private:
    std::shared_ptr<ExpressionResult> _object;
    std::shared_ptr<ExpressionResult> _member;
};

} // namespace dve

/*
 * Builds operand descriptions and changes their kind in place, setting type and value together so
 * that no constant or name of a former kind lingers.
 */
#include "scripting/compiler/ExpressionResult.h"

namespace dve {

ExpressionResult ExpressionResult::createLiteral(Value value)
{
    ExpressionResult result;
    result.setTypeLiteral(std::move(value));
    return result;
}

ExpressionResult ExpressionResult::createStack()
{
    ExpressionResult result;
    result.setTypeStack();
    return result;
}

void ExpressionResult::setTypeAndValue(Type newType, Value newValue)
{
    setType(newType);
    setValue(std::move(newValue));
}

void ExpressionResult::setTypeMember(ExpressionResult object, ExpressionResult member)
{
    setTypeAndValue(Type::Member, nullptr);
    // The parts came in by value, so an operand can become the object of its own member.
    _object = std::make_shared<ExpressionResult>(std::move(object));
    _member = std::make_shared<ExpressionResult>(std::move(member));
}

} // namespace dve

/*
 * Compares numbers by the literal's numeric form and other values by its text.
 */
#include "engine/util/Literal.h"

namespace dve {

// Each member is worked out from those before it, so their declared order matters.
Literal::Literal(Text text)
    : _text(text.isNull() ? Text() : Text(text.toName())), _number(Value(_text).toNumber()),
      _spellsNumber(_text == numberToString(_number))
{
}

bool Literal::isTextOf(const Value& value) const
{
    if (value.isNumber())
        return _spellsNumber && haveSameText(value, _number);
    return haveSameText(value, _text);
}

} // namespace dve

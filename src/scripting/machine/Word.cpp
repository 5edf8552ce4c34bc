/*
 * Renders a word for reading: an opcode's name, a set index's number, otherwise the value's text.
 */
#include "scripting/machine/Word.h"

namespace dve {

std::string Word::toString() const
{
    if (kind == Kind::Opcode)
        return std::string(nameOf(opcode));
    if (kind == Kind::Index && index != noAddress)
        return std::to_string(index);
    return value.toString();
}

} // namespace dve

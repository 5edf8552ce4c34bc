#pragma once

#include "foundation/values/Value.h"
#include "scripting/machine/Opcode.h"

namespace dve {

class VirtualMachine;
struct Word;

/// The index of a word in its program.
using Address = std::uint32_t;

inline constexpr Address noAddress = 0xFFFFFFFF;
/// The word that receives every value that nothing consumes.
inline constexpr Address discardSlot = 0;
inline constexpr Address firstInstruction = 1;

/// Runs the instruction at an address and gives the address at which to go on.
using Handler = Address (*)(VirtualMachine&, Word* code, Address at);

/// One cell of a program.
struct Word {
    enum class Kind : std::uint8_t {
        Opcode,
        /// A literal or a name, never written at run time.
        Constant,
        /// A count, an argument's position, a jump's target or the destination of a result.
        Index,
        /// Filled at run time by the instruction whose destination it is.
        Operand,
    };

    static Word operation(Opcode opcode, Handler handler = nullptr)
    {
        return {.handler = handler, .kind = Kind::Opcode, .opcode = opcode};
    }
    static Word constant(Value value) { return {.value = std::move(value), .kind = Kind::Constant}; }
    static Word ofIndex(Address index) { return {.index = index, .kind = Kind::Index}; }
    static Word operand() { return {}; }

    bool is(Opcode wanted) const { return kind == Kind::Opcode && opcode == wanted; }
    std::string toString() const;

    Value value = nullptr;
    /// Set in the opcode words of a program that was compiled for a machine.
    Handler handler = nullptr;
    /// In a word that names a member or global: its position in the table where it was last found.
    Address index = noAddress;
    Kind kind = Kind::Operand;
    Opcode opcode = Opcode::NOP;
};

} // namespace dve

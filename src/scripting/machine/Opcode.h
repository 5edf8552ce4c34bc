/*
 * Builds an enumeration and its table of names from one list, so that the number of an opcode is
 * also the index of its name. Inserting or removing an entry shifts the numbers of those after it,
 * in both at once.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace dve {

/// The instruction set. `VirtualMachine` has one handler of each name; Instructions.cpp gives their operands.
// clang-format off
#define DVE_OPCODES(X)                                                                                       \
    X(NOP) X(SPD) X(LIT) X(CALL) X(CALLL) X(CALLM) X(CALLF) X(RET) X(CRET) X(FUNC) X(COR) X(ARG)             \
    X(JMP) X(IF) X(NIF)                                                                                      \
    X(ADD) X(SUB) X(MUL) X(DIV) X(MOD) X(AND) X(OR) X(XOR) X(NOT) X(LNOT) X(LSH) X(RSH) X(URSH)              \
    X(INC) X(DEC) X(CEQ) X(CSEQ) X(CNE) X(CSNE) X(CLT) X(CGT) X(CLE) X(CGE)                                  \
    X(DUP) X(THIS) X(ARRAY) X(OBJ) X(SETL) X(GETL) X(SET) X(GET) X(SETM) X(GETM) X(GETMV) X(NEW)             \
    X(DEL) X(DELL) X(DELM) X(TYPEOF) X(INSOF) X(NUM) X(STR) X(WITH) X(EWITH) X(PUSH) X(POP)
// clang-format on

enum class Opcode : std::uint8_t {
#define DVE_ENUMERATOR(name) name,
    DVE_OPCODES(DVE_ENUMERATOR)
#undef DVE_ENUMERATOR
};

inline std::string_view nameOf(Opcode opcode)
{
#define DVE_NAME(name) #name,
    static constexpr std::string_view names[] = {DVE_OPCODES(DVE_NAME)};
#undef DVE_NAME
    // The index is not checked, so a byte cast to `Opcode` must be below the length of the list
    // before it comes here.
    return names[static_cast<std::size_t>(opcode)];
}

} // namespace dve

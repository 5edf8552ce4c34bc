/*
 * Finds the entries of coroutines in a program, and clears, saves and puts back the operand words
 * that serve as its working memory.
 */
#include "scripting/machine/WordCode.h"

namespace dve {

// With COR at 1, its label is at 2, its destination at 3 and the body at 4, the lowest entry that
// passes.
bool WordCode::isCoroutineEntry(Address entry) const
{
    // COR, its label and its destination come right before the body.
    return entry > 3 && entry < length() && words[entry - 3].is(Opcode::COR);
}

void WordCode::clearOperands()
{
    for (Word& word : words)
        if (word.kind == Word::Kind::Operand)
            word.value = nullptr;
}

OperandSnapshot::OperandSnapshot(Ref<WordCode> code, Address begin, Address end) : _code(std::move(code))
{
    for (Address at = begin; at < end; ++at)
        if (const Word& word = _code->words[at]; word.kind == Word::Kind::Operand)
            _values.emplace_back(at, word.value);
}

void OperandSnapshot::restore()
{
    for (auto& [at, value] : _values)
        _code->words[at].value = std::move(value);
    _values.clear();
}

} // namespace dve

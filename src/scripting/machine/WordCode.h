#pragma once

#include "scripting/machine/Word.h"

#include <vector>

namespace dve {

/// A compiled program: the discard slot, then instructions back to back.
///
/// There is no stack for intermediate values. An instruction writes its result straight into the operand word
/// of the instruction that consumes it, so the words are also the program's working memory.
class WordCode final : public Object {
public:
    Address length() const { return static_cast<Address>(words.size()); }

    /// Whether the body of a coroutine starts at the address.
    bool isCoroutineEntry(Address entry) const;
    /// The address after the function or coroutine body that starts at `entry`.
    Address endOfBody(Address entry) const { return words[entry - 2].index; }

    /// Lets go of what earlier runs left in the operand words.
    void clearOperands();

    std::vector<Word> words;
};

/// The operand values of a stretch of words, kept while another activation runs in the same words.
class OperandSnapshot {
public:
    OperandSnapshot(Ref<WordCode> code, Address begin, Address end);

    void restore();

private:
    Ref<WordCode> _code;
    std::vector<std::pair<Address, Value>> _values;
};

} // namespace dve

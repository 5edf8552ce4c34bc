#pragma once

#include "scripting/compiler/ExpressionResult.h"
#include "scripting/compiler/Label.h"
#include "scripting/machine/WordCode.h"

#include <unordered_set>

namespace dve {

/// Writes the words of one program, in a single pass, as the parser walks its source.
///
/// An instruction that produces a value ends with a destination word, and the value is then *pending*. When
/// its consumer is written, the address of the consumer's operand word goes into that destination word. The
/// "stack" in the names below is the list of pending values; it exists only while compiling.
class CodeGenerator {
public:
    using Operand = ExpressionResult;

    CodeGenerator() { initialize(); }

    void initialize();
    const Ref<WordCode>& getCode() const { return _code; }
    Address put(Word word);
    /// A `VMSyntaxError` that names the operation; `reason` says what the text asked for that cannot be.
    [[noreturn]] static void error(std::string_view message, std::string_view reason);

    // Pending values. An entry is a destination word, which may lead on to others with the same consumer.
    void putStoreStack();
    void putLoadStack();
    /// Loads the top two in the order in which they were produced.
    void putCrossLoadStack();
    Address popStack();
    void pushStack(Address entry) { _stackList.push_back(entry); }
    /// Gives `entry` the same consumer as the top value.
    void setStackPatch(Address entry);
    /// Both count down from the top.
    void swapStack(std::size_t a = 0, std::size_t b = 1);
    std::size_t getStackLength() const { return _stackList.size(); }
    void popAndDestroyStack() { patchChain(popStack(), discardSlot); }
    void cleanUpStack(std::size_t length = 0);

    // Labels
    void putLabel(Label& label);
    void setLabel(Label& label);
    /// Points the jumps that wait for the label at an address, without placing it.
    void setLabelAddress(const Label& label, Address address) { patchChain(label.address, address); }

    // The names known to be local, which the machine need not search the scope chain for
    void beginNewScope() { _localVariableList.emplace_back(); }
    void closeScope() { _localVariableList.pop_back(); }
    bool isLocalVariable(Name name) const { return _localVariableList.back().contains(name); }
    void addLocalVariable(Name name) { _localVariableList.back().insert(name); }

    // Values
    /// Reads a variable or member, which becomes a pending value.
    void putExpressionResult(Operand& result);
    void putLiteral(const Operand& literal) { putUnaryOperation(Opcode::LIT, literal); }
    void putUnaryOperation(Opcode opcode, const Operand& operand);
    void putBinaryOperation(Opcode opcode, const Operand& a, const Operand& b);
    void putDuplicate(const Operand& operand);
    void putThis();
    void putPush(const Operand& operand) { putInstruction(Opcode::PUSH, operand); }
    void putPop();
    void putArrayLiteral(std::uint32_t count);
    void putObjectLiteral(std::uint32_t count);

    // Variables and members
    void putGetVariable(Name name);
    void putSetVariable(Name name, const Operand& value);
    void putSetLocalVariable(Name name, const Operand& value);
    void putGetMember(const Operand& object, Operand member);
    void putSetMember(const Operand& object, const Operand& key, const Operand& value);
    void putDelete(const Operand& name);
    void putDeleteMember(const Operand& object, const Operand& member);

    // Updates of a variable or member
    /// Reads the target and keeps its object and key pending, each evaluated once, for `putAssignment`.
    void putReadForUpdate(const Operand& target);
    /// A member's key must have been read.
    void putAssignment(const Operand& target, const Operand& value);
    void putIncrement(const Operand& target) { putIncDec(Opcode::INC, target, false); }
    void putDecrement(const Operand& target) { putIncDec(Opcode::DEC, target, false); }
    void putPostfixIncrement(const Operand& target) { putIncDec(Opcode::INC, target, true); }
    void putPostfixDecrement(const Operand& target) { putIncDec(Opcode::DEC, target, true); }

    // Control
    void putJump(Label& label);
    void putIf(const Operand& condition, Label& whenFalse);
    void putNif(const Operand& condition, Label& whenTrue);
    void putWith(const Operand& object) { putInstruction(Opcode::WITH, object); }
    void putEndWith() { putOpcode(Opcode::EWITH); }
    void putSuspend() { putOpcode(Opcode::SPD); }

    // Functions and coroutines
    /// Both give the label to place after the body.
    Label putFunction() { return putBodyStart(Opcode::FUNC); }
    Label putCoroutine() { return putBodyStart(Opcode::COR); }
    void putArgument(std::uint32_t index, Name name);
    void putReturnFunction(const Operand& value) { putInstruction(Opcode::RET, value); }
    void putReturnCoroutine(const Operand& value) { putInstruction(Opcode::CRET, value); }
    void putCall(const Operand& callee, std::uint32_t count);
    void putCallMember(const Operand& object, const Operand& member, std::uint32_t count);
    void putCallFunctor(std::uint32_t count);
    void putNew(std::uint32_t count);

    /// When set, opcode words carry the machine's handlers and not only their names.
    VirtualMachine* vmtarget = nullptr;

private:
    void putOpcode(Opcode opcode);
    void putInstruction(Opcode opcode, const Operand& operand);
    void putNamedInstruction(Opcode whenLocal, Opcode otherwise, Name name);
    void putValue(const Operand& operand);
    void putBinaryValue(const Operand& a, const Operand& b);
    void putCountAndStore(std::uint32_t count);
    void putIncDec(Opcode opcode, const Operand& target, bool isPostfix);
    Label putBodyStart(Opcode opcode);
    void patchChain(Address first, Address address);

    Ref<WordCode> _code;
    std::vector<Address> _stackList;
    /// The innermost is last.
    std::vector<std::unordered_set<Name>> _localVariableList;
};

} // namespace dve

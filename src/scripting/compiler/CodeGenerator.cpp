/*
 * Emits the words of a virtual machine program. An instruction that yields a value ends in a
 * destination word, whose address waits in _stackList. The instruction that uses the value later
 * emits an empty operand word and writes that word's address into the destination. The list thus
 * exists only while code is generated, and its order has to match the order in which operands are
 * loaded. Jumps to labels not yet set are linked and filled in by a similar chain.
 */
#include "scripting/compiler/CodeGenerator.h"

#include "scripting/compiler/VMSyntaxError.h"
#include "scripting/machine/VirtualMachine.h"

namespace dve {

void CodeGenerator::initialize()
{
    _code = makeRef<WordCode>();
    // This operand word takes address 0, so the first instruction starts at 1.
    put(Word::operand());
    _stackList.clear();
    _localVariableList.assign(1, {});
}

Address CodeGenerator::put(Word word)
{
    _code->words.push_back(std::move(word));
    return _code->length() - 1;
}

void CodeGenerator::error(std::string_view message, std::string_view reason)
{
    throw VMSyntaxError(fmt::format("CodeGenerator [error] {}", message), std::string(reason));
}

// Pending values

void CodeGenerator::putStoreStack()
{
    pushStack(put(Word::ofIndex(noAddress)));
}

void CodeGenerator::putLoadStack()
{
    // If the pending destination is word 5 and the new operand lands at 9, word 5 holds 9
    // afterwards.
    const Address producer = popStack();
    patchChain(producer, put(Word::operand()));
}

void CodeGenerator::putCrossLoadStack()
{
    // After the swap the value that became pending first is on top and so fills the first operand:
    // destinations [5, 8] become [8, 5], and 5 is loaded first.
    swapStack();
    putLoadStack();
    putLoadStack();
}

Address CodeGenerator::popStack()
{
    if (_stackList.empty())
        throw std::logic_error("No value is pending.");
    const Address entry = _stackList.back();
    _stackList.pop_back();
    return entry;
}

void CodeGenerator::setStackPatch(Address entry)
{
    // Joins another destination to the top value's chain, so that one load fills them all. With 12
    // on top and 20 added, word 12 links to 20, and a load at 30 later writes 30 into both.
    Address* link = &_stackList.at(_stackList.size() - 1);
    while (*link != noAddress)
        link = &_code->words[*link].index;
    *link = entry;
}

void CodeGenerator::swapStack(std::size_t a, std::size_t b)
{
    // Both arguments count down from the top entry, which is 0. One that reaches below the list
    // makes at() throw.
    const std::size_t top = _stackList.size() - 1;
    std::swap(_stackList.at(top - a), _stackList.at(top - b));
}

void CodeGenerator::cleanUpStack(std::size_t length)
{
    while (_stackList.size() > length)
        popAndDestroyStack();
}

void CodeGenerator::patchChain(Address first, Address address)
{
    // The old link has to be read as it is overwritten, because the word itself holds the way to
    // the next one.
    for (Address at = first; at != noAddress;)
        at = std::exchange(_code->words[at].index, address);
}

// Labels

void CodeGenerator::putLabel(Label& label)
{
    // Until the label exists, its uses form a chain: after uses at words 7 and 12, word 12 holds 7
    // and the label holds 12. Once it exists, a use gets its address directly.
    const Address word = put(Word::ofIndex(label.address));
    if (!label.isExists)
        label.address = word;
}

void CodeGenerator::setLabel(Label& label)
{
    setLabelAddress(label, _code->length());
    label.commitAddress(_code->length());
}

// The parts of instructions

void CodeGenerator::putOpcode(Opcode opcode)
{
    put(Word::operation(opcode, vmtarget ? VirtualMachine::handlerOf(opcode) : nullptr));
}

void CodeGenerator::putInstruction(Opcode opcode, const Operand& operand)
{
    putOpcode(opcode);
    putValue(operand);
}

void CodeGenerator::putNamedInstruction(Opcode whenLocal, Opcode otherwise, Name name)
{
    // The choice falls while code is generated, so a local name has to be registered before the
    // instructions that use it.
    putOpcode(isLocalVariable(name) ? whenLocal : otherwise);
    put(Word::constant(name));
}

void CodeGenerator::putValue(const Operand& operand)
{
    // Variables and members are refused here; putExpressionResult has to turn them into pending
    // values first.
    if (operand.isLiteral())
        put(Word::constant(operand.value));
    else if (operand.isStack())
        putLoadStack();
    else
        error("putValueError", "an operand has no value");
}

void CodeGenerator::putBinaryValue(const Operand& a, const Operand& b)
{
    if (!(a.isLiteral() || a.isStack()) || !(b.isLiteral() || b.isStack()))
        error("putBinaryValueError", "an operand has no value");
    if (a.isStack() && b.isStack())
        return putCrossLoadStack();
    putValue(a);
    putValue(b);
}

void CodeGenerator::putCountAndStore(std::uint32_t count)
{
    put(Word::ofIndex(count));
    putStoreStack();
}

// Values

void CodeGenerator::putExpressionResult(Operand& result)
{
    if (result.isVariable())
        putGetVariable(result.value.toName());
    else if (result.isMember())
        putGetMember(*result.getObjectExpression(), *result.getMemberExpression());
    else
        return;
    // From here on the operand stands for the pending value. Literals and values already pending
    // have returned above unchanged.
    result.setTypeStack();
}

void CodeGenerator::putUnaryOperation(Opcode opcode, const Operand& operand)
{
    putInstruction(opcode, operand);
    putStoreStack();
}

void CodeGenerator::putBinaryOperation(Opcode opcode, const Operand& a, const Operand& b)
{
    putOpcode(opcode);
    putBinaryValue(a, b);
    putStoreStack();
}

void CodeGenerator::putDuplicate(const Operand& operand)
{
    // DUP gets two destination words, so the value is pending twice afterwards.
    putUnaryOperation(Opcode::DUP, operand);
    putStoreStack();
}

void CodeGenerator::putThis()
{
    putOpcode(Opcode::THIS);
    putStoreStack();
}

void CodeGenerator::putPop()
{
    putOpcode(Opcode::POP);
    putStoreStack();
}

void CodeGenerator::putArrayLiteral(std::uint32_t count)
{
    putOpcode(Opcode::ARRAY);
    putCountAndStore(count);
}

void CodeGenerator::putObjectLiteral(std::uint32_t count)
{
    putOpcode(Opcode::OBJ);
    putCountAndStore(count);
}

// Variables and members

void CodeGenerator::putGetVariable(Name name)
{
    putNamedInstruction(Opcode::GETL, Opcode::GET, name);
    putStoreStack();
}

void CodeGenerator::putSetVariable(Name name, const Operand& value)
{
    putNamedInstruction(Opcode::SETL, Opcode::SET, name);
    putValue(value);
    putStoreStack();
}

void CodeGenerator::putSetLocalVariable(Name name, const Operand& value)
{
    // The name is registered first, so that putSetVariable picks SETL.
    addLocalVariable(name);
    putSetVariable(name, value);
}

void CodeGenerator::putGetMember(const Operand& object, Operand member)
{
    // A variable key is read by an opcode placed right after the object, so it does not become a
    // pending value of its own.
    if (member.isVariable()) {
        putInstruction(Opcode::GETMV, object);
        putNamedInstruction(Opcode::GETL, Opcode::GET, member.value.toName());
        putStoreStack();
    } else {
        // member is a copy, so turning it into a pending value leaves the caller's operand as it
        // was.
        putExpressionResult(member);
        putBinaryOperation(Opcode::GETM, object, member);
    }
}

void CodeGenerator::putSetMember(const Operand& object, const Operand& key, const Operand& value)
{
    // Loads take the top entry first, and the pending operands lie with the last on top.
    const int pending = object.isStack() + key.isStack() + value.isStack();
    // Three pending values in the order object, key, value become value, key, object, and the
    // loads below then take object, key and value in turn. A single one needs no swap.
    if (pending > 1)
        swapStack(0, pending - 1);
    putInstruction(Opcode::SETM, object);
    putValue(key);
    putValue(value);
    putStoreStack();
}

void CodeGenerator::putDelete(const Operand& name)
{
    if (!name.isVariable() && !name.isLiteral())
        return putUnaryOperation(Opcode::DEL, name);
    putNamedInstruction(Opcode::DELL, Opcode::DEL, name.value.toName());
    putStoreStack();
}

void CodeGenerator::putDeleteMember(const Operand& object, const Operand& member)
{
    putBinaryOperation(Opcode::DELM, object, member);
}

// Updates

void CodeGenerator::putReadForUpdate(const Operand& target)
{
    if (target.isVariable())
        return putGetVariable(target.value.toName());

    const Operand& object = *target.getObjectExpression();
    Operand& key = *target.getMemberExpression();
    // key refers into target, so a computed key is evaluated once, and putAssignment later finds
    // it as a pending value.
    putExpressionResult(key);
    if (object.isStack() && key.isStack()) {
        // DUP loads the top value, so the key is set aside while the object is doubled.
        const Address keyEntry = popStack();
        putDuplicate(object);
        pushStack(keyEntry);
        putDuplicate(key);
        swapStack(1, 2); // object, key, object, key
    } else if (object.isStack() || key.isStack()) {
        // Just one of the two is pending and needs a copy for the later assignment; a literal is
        // simply written again.
        putDuplicate(Operand::createStack());
    }
    putGetMember(object, key);
}

void CodeGenerator::putAssignment(const Operand& target, const Operand& value)
{
    if (target.isVariable())
        putSetVariable(target.value.toName(), value);
    else
        putSetMember(*target.getObjectExpression(), *target.getMemberExpression(), value);
}

void CodeGenerator::putIncDec(Opcode opcode, const Operand& target, bool isPostfix)
{
    if (!target.isVariableOrMember())
        error("putIncDecError", "++ and -- change only a variable or a property");

    const Operand pending = Operand::createStack();
    putReadForUpdate(target);
    Address oldValue = noAddress;
    if (isPostfix) {
        // The old value leaves the list until the assignment is done, because putSetMember needs
        // object, key and new value as the topmost entries. For i++ with i at 5, 6 is assigned,
        // that result is dropped, and 5 remains as the value of the expression.
        putDuplicate(pending);
        oldValue = popStack();
    }
    putUnaryOperation(opcode, pending);
    putAssignment(target, pending);
    if (isPostfix) {
        popAndDestroyStack();
        pushStack(oldValue);
    }
}

// Control

void CodeGenerator::putJump(Label& label)
{
    putOpcode(Opcode::JMP);
    putLabel(label);
}

void CodeGenerator::putIf(const Operand& condition, Label& whenFalse)
{
    putInstruction(Opcode::IF, condition);
    putLabel(whenFalse);
}

void CodeGenerator::putNif(const Operand& condition, Label& whenTrue)
{
    putInstruction(Opcode::NIF, condition);
    putLabel(whenTrue);
}

// Functions and coroutines

Label CodeGenerator::putBodyStart(Opcode opcode)
{
    // The caller gets this label back and has to set it behind the body, which starts right after
    // the destination word.
    Label end;
    putOpcode(opcode);
    putLabel(end);
    putStoreStack();
    return end;
}

void CodeGenerator::putArgument(std::uint32_t index, Name name)
{
    putOpcode(Opcode::ARG);
    put(Word::ofIndex(index));
    put(Word::constant(name));
    // Registering the argument makes later uses of its name pick the opcodes for locals.
    addLocalVariable(name);
}

void CodeGenerator::putCall(const Operand& callee, std::uint32_t count)
{
    putNamedInstruction(Opcode::CALLL, Opcode::CALL, callee.value.toName());
    putCountAndStore(count);
}

void CodeGenerator::putCallMember(const Operand& object, const Operand& member, std::uint32_t count)
{
    putOpcode(Opcode::CALLM);
    putBinaryValue(object, member);
    putCountAndStore(count);
}

void CodeGenerator::putCallFunctor(std::uint32_t count)
{
    // The callee has to be the value on top of the pending ones. The arguments appear in the
    // instruction only as their count.
    putInstruction(Opcode::CALLF, Operand::createStack());
    putCountAndStore(count);
}

void CodeGenerator::putNew(std::uint32_t count)
{
    putInstruction(Opcode::NEW, Operand::createStack());
    putCountAndStore(count);
}

} // namespace dve

// The handlers of `VirtualMachine`. The comment on each lists the words after its opcode; "dst" holds the
// address of the operand word that receives the result.

#include "foundation/values/Function.h"
#include "scripting/machine/Coroutine.h"
#include "scripting/machine/MemberAccess.h"
#include "scripting/machine/Operators.h"
#include "scripting/machine/ScriptFunction.h"
#include "scripting/machine/VirtualMachine.h"

#include <array>

namespace dve {

namespace {

/// Stores the result of an instruction whose last word is `destinationWord`, and gives the next address.
inline Address deliver(Word* code, Address destinationWord, Value result)
{
    // With 20 as the index of word 10, deliver(code, 10, x) stores x in word 20 and returns 11.
    // The result arrives by value, so it is complete before the slot is overwritten, even where it
    // was computed from that slot.
    code[code[destinationWord].index].value = std::move(result);
    return destinationWord + 1;
}

template <operators::Unary operation>
Address unary(Word* code, Address at)
{
    // The operand is at at + 1 and the destination word at at + 2, so the next instruction begins
    // at at + 3.
    return deliver(code, at + 2, operation(code[at + 1].value));
}

// The handlers that nearly every expression runs keep their general forms out of line: what is left then
// needs no stack frame.

template <operators::Binary operation>
[[gnu::noinline]] Address binaryOfAnyValues(Word* code, Address at)
{
    return deliver(code, at + 3, operation(code[at + 1].value, code[at + 2].value));
}

template <operators::Binary operation>
[[gnu::flatten]] Address binary(Word* code, Address at)
{
    const Word* const words = code + at;
    Value& result = code[words[3].index].value;
    // The short path needs two numbers and a result slot that holds neither text nor an object, so
    // that overwriting it releases nothing. Other combinations go to the general form, which
    // applies the same operation.
    if (!words[1].value.isNumber() || !words[2].value.isNumber() || result.isText() || result.isObject())
        return binaryOfAnyValues<operation>(code, at);
    result = operation(words[1].value, words[2].value);
    return at + 4;
}

[[gnu::noinline]] Address lookUpMember(Word* code, Address at)
{
    Word* const words = code + at;
    if (Object* const object = words[1].value.object(); object && words[2].value.isText()) {
        const Name name = words[2].value.toName();
        // Notes the position in the key's word, where the next GETM at this address tries it
        // first. Objects without plain members leave the word as it was and come here each time.
        if (const MemberTable* members = object->plainMembers())
            words[2].index = members->positionOf(name);
        // Writes straight into the destination slot. Only if the object does not supply the member
        // is readMember left to decide what the access gives.
        if (object->tryGetMember(name, code[words[3].index].value))
            return at + 4;
    }
    return deliver(code, at + 3, readMember(words[1].value, words[2].value));
}

/// The member that a name word names, if it is still where the word last found it.
inline Value* remembered(const Object& object, const Word& name)
{
    return object.plainMembers() ? object.plainMembers()->findAt(name.index, name.value) : nullptr;
}

/// The top values of the stack, in the order pushed. They are moved out because a callee may grow the stack.
class PoppedValues {
public:
    PoppedValues(std::vector<Value>& stack, std::size_t count)
    {
        // Checked before anything is moved, so that an underflow leaves the stack untouched.
        if (count > stack.size())
            throw RangeError("Stack underflow.");
        if (count > _few.size())
            _many.resize(count);
        // Up to four values fit into the object itself, which spares most short argument lists an
        // allocation.
        Value* const first = count > _few.size() ? _many.data() : _few.data();
        // Filled from the back, because the top of the stack was pushed last: popping two from x,
        // a, b gives a, b and leaves x.
        for (std::size_t index = count; index-- > 0; stack.pop_back())
            first[index] = std::move(stack.back());
        values = {first, count};
    }
    // A copy's values would still point into the arrays of the original.
    PoppedValues(const PoppedValues&) = delete;

    // Points into _few or _many and is valid only as long as this object lives.
    Arguments values;

private:
    std::array<Value, 4> _few;
    std::vector<Value> _many;
};

} // namespace

Handler VirtualMachine::handlerOf(Opcode opcode)
{
#define DVE_HANDLER(name)                                                                                    \
    [](VirtualMachine& machine, Word* code, Address at) { return machine.name(code, at); },
    // The table has one entry for each name in DVE_OPCODES, in that order, and is indexed by the
    // opcode's number. The enumeration must therefore keep the same order.
    static constexpr Handler handlers[] = {DVE_OPCODES(DVE_HANDLER)};
#undef DVE_HANDLER
    return handlers[static_cast<std::size_t>(opcode)];
}

// Operators

// clang-format off
/// a, b, dst
Address VirtualMachine::ADD(Word* code, Address at) { return binary<operators::add>(code, at); }
Address VirtualMachine::SUB(Word* code, Address at) { return binary<operators::subtract>(code, at); }
Address VirtualMachine::MUL(Word* code, Address at) { return binary<operators::multiply>(code, at); }
Address VirtualMachine::DIV(Word* code, Address at) { return binary<operators::divide>(code, at); }
Address VirtualMachine::MOD(Word* code, Address at) { return binary<operators::modulo>(code, at); }
Address VirtualMachine::AND(Word* code, Address at) { return binary<operators::bitwiseAnd>(code, at); }
Address VirtualMachine::OR(Word* code, Address at) { return binary<operators::bitwiseOr>(code, at); }
Address VirtualMachine::XOR(Word* code, Address at) { return binary<operators::bitwiseXor>(code, at); }
Address VirtualMachine::LSH(Word* code, Address at) { return binary<operators::shiftLeft>(code, at); }
Address VirtualMachine::RSH(Word* code, Address at) { return binary<operators::shiftRight>(code, at); }
Address VirtualMachine::URSH(Word* code, Address at) { return binary<operators::shiftRightUnsigned>(code, at); }
Address VirtualMachine::CEQ(Word* code, Address at) { return binary<operators::equal>(code, at); }
Address VirtualMachine::CSEQ(Word* code, Address at) { return binary<operators::strictlyEqual>(code, at); }
Address VirtualMachine::CNE(Word* code, Address at) { return binary<operators::notEqual>(code, at); }
Address VirtualMachine::CSNE(Word* code, Address at) { return binary<operators::strictlyNotEqual>(code, at); }
Address VirtualMachine::CLT(Word* code, Address at) { return binary<operators::less>(code, at); }
Address VirtualMachine::CGT(Word* code, Address at) { return binary<operators::greater>(code, at); }
Address VirtualMachine::CLE(Word* code, Address at) { return binary<operators::lessOrEqual>(code, at); }
Address VirtualMachine::CGE(Word* code, Address at) { return binary<operators::greaterOrEqual>(code, at); }
Address VirtualMachine::INSOF(Word* code, Address at) { return binary<operators::instanceOf>(code, at); }

/// a, dst
Address VirtualMachine::NOT(Word* code, Address at) { return unary<operators::complement>(code, at); }
Address VirtualMachine::LNOT(Word* code, Address at) { return unary<operators::logicalNot>(code, at); }
Address VirtualMachine::INC(Word* code, Address at) { return unary<operators::increment>(code, at); }
Address VirtualMachine::DEC(Word* code, Address at) { return unary<operators::decrement>(code, at); }
Address VirtualMachine::TYPEOF(Word* code, Address at) { return unary<operators::typeOf>(code, at); }
Address VirtualMachine::NUM(Word* code, Address at) { return deliver(code, at + 2, code[at + 1].value.toNumber()); }
Address VirtualMachine::STR(Word* code, Address at) { return deliver(code, at + 2, code[at + 1].value.toString()); }
// clang-format on

// Control

Address VirtualMachine::NOP(Word*, Address at)
{
    return at + 1;
}

Address VirtualMachine::SPD(Word*, Address at)
{
    // Notes the instruction after this one as the place to go on from, then returns noAddress
    // instead of a next instruction.
    _programCounter = at + 1;
    return noAddress;
}

/// label
Address VirtualMachine::JMP(Word* code, Address at)
{
    // A label operand holds its address in the word's index, not in its value.
    return code[at + 1].index;
}

/// condition, label: jumps when the condition is false
Address VirtualMachine::IF(Word* code, Address at)
{
    return code[at + 1].value.toBoolean() ? at + 3 : code[at + 2].index;
}

/// condition, label: jumps when the condition is true
Address VirtualMachine::NIF(Word* code, Address at)
{
    return code[at + 1].value.toBoolean() ? code[at + 2].index : at + 3;
}

// Values

/// value, dst
Address VirtualMachine::LIT(Word* code, Address at)
{
    return deliver(code, at + 2, code[at + 1].value);
}

/// value, dst, dst
Address VirtualMachine::DUP(Word* code, Address at)
{
    // The first deliver is called only for its effect; the address to go on from is the one after
    // the second destination word. A switch uses this to keep its value for later cases.
    deliver(code, at + 2, code[at + 1].value);
    return deliver(code, at + 3, code[at + 1].value);
}

/// dst
Address VirtualMachine::THIS(Word* code, Address at)
{
    return deliver(code, at + 1, _thisObject);
}

/// value
Address VirtualMachine::PUSH(Word* code, Address at)
{
    _stack.push_back(code[at + 1].value);
    return at + 2;
}

/// dst
Address VirtualMachine::POP(Word* code, Address at)
{
    // The temporary lasts until the end of the full expression, so the value has been passed on
    // before its storage goes.
    return deliver(code, at + 1, PoppedValues(_stack, 1).values[0]);
}

/// count, dst
Address VirtualMachine::ARRAY(Word* code, Address at)
{
    // The elements were pushed from left to right and come back in that order, so the first one
    // gets index 0.
    const PoppedValues elements(_stack, code[at + 1].index);
    return deliver(code, at + 2,
                   makeRef<Array>(std::vector<Value>(elements.values.begin(), elements.values.end())));
}

/// count of pairs, dst: of two values under one name, the first stays
Address VirtualMachine::OBJ(Word* code, Address at)
{
    // The doubling is done in std::size_t, so that a large count does not wrap in the narrower
    // type of the index.
    const PoppedValues pairs(_stack, 2 * std::size_t{code[at + 1].index});
    const auto object = makeRef<DynamicObject>();
    // Names are at even positions and their values right after them: "a", 1, "b", 2 gives a = 1
    // and b = 2.
    for (std::size_t index = 0; index < pairs.values.size(); index += 2)
        if (const Name name = pairs.values[index].toName(); !object->members().find(name))
            object->members().set(name, pairs.values[index + 1]);
    return deliver(code, at + 2, object);
}

// Variables

Value VirtualMachine::variable(Name name) const
{
    // Code that runs directly in the global scope can read the member table without searching for
    // a binding. If the name is not there, the general search below still runs.
    if (_localObject == _global)
        if (const Value* found = _global->members().find(name))
            return *found;
    // Stays empty if no scope binds the name, so reading an unknown variable is no error here.
    Value value;
    if (const Ref<Object> scope = findBinding(*_localObject, name))
        scope->tryGetMember(name, value);
    return value;
}

Value VirtualMachine::localVariable(Name name) const
{
    // Asks only the local object and does not search for a binding, unlike variable.
    Value value;
    _localObject->tryGetMember(name, value);
    return value;
}

void VirtualMachine::setVariable(Object& scope, Name name, const Value& value)
{
    if (&scope == _global.get())
        return _global->members().set(name, value);
    // A with scope is not itself where its variables are kept, so the write goes to the object
    // that variablesOf names. The reference keeps that object alive during the write.
    const Ref<Object> variables = &WithScope::variablesOf(scope);
    // A value that is not an object cannot close a cycle, so those writes are spared the
    // bookkeeping.
    if (value.isObject())
        _cycles.watch(*variables);
    variables->setMember(name, value);
}

/// name, dst
Address VirtualMachine::GET(Word* code, Address at)
{
    const Word* const words = code + at;
    // The noted position comes from the global table, but it is tried on the local object. A hit
    // is right in either case: the search for a binding starts at the local object, so what is
    // found there comes before anything further out.
    const Value* const value = remembered(*_localObject, words[1]);
    if (!value) [[unlikely]]
        return lookUpVariable(code, at);
    code[words[2].index].value.update(*value);
    return at + 3;
}

[[gnu::noinline]] Address VirtualMachine::lookUpVariable(Word* code, Address at)
{
    const Name name = code[at + 1].value.toName();
    // Noted for the global table even when the current scope is another, since global code is
    // where the short path of GET pays off.
    code[at + 1].index = _global->members().positionOf(name);
    return deliver(code, at + 2, variable(name));
}

/// name, dst
Address VirtualMachine::GETL(Word* code, Address at)
{
    return deliver(code, at + 2, localVariable(code[at + 1].value.toName()));
}

/// name, value, dst
Address VirtualMachine::SET(Word* code, Address at)
{
    const Name name = code[at + 1].value.toName();
    const Ref<Object> scope = findBinding(*_localObject, name);
    // If no scope binds the name, the assignment creates a global variable.
    setVariable(scope ? *scope : *_global, name, code[at + 2].value);
    return deliver(code, at + 3, code[at + 2].value);
}

/// name, value, dst
Address VirtualMachine::SETL(Word* code, Address at)
{
    const Word* const words = code + at;
    // The short path needs three things: the code runs in the global scope, the variable already
    // exists where the word says, and nobody wants the result. The first assignment to a name thus
    // goes through lookUpAndSetLocal.
    Value* const global = _localObject == _global ? remembered(*_global, words[1]) : nullptr;
    if (!global || words[3].index != discardSlot) [[unlikely]]
        return lookUpAndSetLocal(code, at);
    global->update(words[2].value);
    return at + 4;
}

[[gnu::noinline]] Address VirtualMachine::lookUpAndSetLocal(Word* code, Address at)
{
    const Name name = code[at + 1].value.toName();
    setVariable(*_localObject, name, code[at + 2].value);
    // Has to follow setVariable, which may only just have added the member. Before that a new name
    // would have no position to note.
    code[at + 1].index = _global->members().positionOf(name);
    return deliver(code, at + 3, code[at + 2].value);
}

/// name, dst
Address VirtualMachine::DEL(Word* code, Address at)
{
    const Name name = code[at + 1].value.toName();
    const Ref<Object> scope = findBinding(*_localObject, name);
    // Gives false if no scope binds the name, without trying to delete anything.
    return deliver(code, at + 2, scope && scope->deleteMember(name));
}

/// name, dst
Address VirtualMachine::DELL(Word* code, Address at)
{
    return deliver(code, at + 2, _localObject->deleteMember(code[at + 1].value.toName()));
}

/// object
Address VirtualMachine::WITH(Word* code, Address at)
{
    const Value& object = code[at + 1].value;
    if (!object.isObject())
        throw TypeError(fmt::format("The statement 'with' needs an object, not {}.", object));
    // The new scope is linked to the current one, which EWITH later gets back through
    // outerScopeOf.
    _localObject = makeRef<WithScope>(*object.object(), *_localObject);
    _cycles.watch(getLocalObject());
    return at + 2;
}

Address VirtualMachine::EWITH(Word*, Address at)
{
    const Ref<Object> outer = outerScopeOf(*_localObject);
    // Where there is no outer scope the global object takes its place, so that _localObject is not
    // left empty.
    _localObject = outer ? outer : Ref<Object>(_global);
    return at + 1;
}

// Members

/// object, key, dst
Address VirtualMachine::GETM(Word* code, Address at)
{
    const Word* const words = code + at;
    // A target that is not an object has no remembered member and goes to lookUpMember, which
    // passes it on to readMember.
    const Value* const value =
        words[1].value.isObject() ? remembered(*words[1].value.object(), words[2]) : nullptr;
    if (!value)
        return lookUpMember(code, at);
    code[words[3].index].value.update(*value);
    return at + 4;
}

/// object, GETL or GET, name of the variable that holds the key, dst
Address VirtualMachine::GETMV(Word* code, Address at)
{
    const Name name = code[at + 3].value.toName();
    // The second operand is itself an opcode and serves as a switch: GETL reads the key from the
    // local object only, while GET searches the scopes for it.
    const Value key = code[at + 2].is(Opcode::GETL) ? localVariable(name) : variable(name);
    return deliver(code, at + 4, readMember(code[at + 1].value, key));
}

/// object, key, value, dst
Address VirtualMachine::SETM(Word* code, Address at)
{
    const Value& target = code[at + 1].value;
    const Value& value = code[at + 3].value;
    // Only an object stored in an object can close a cycle. The one watched is that which really
    // receives the member, which for a with scope is not the scope itself.
    if (target.isObject() && value.isObject())
        _cycles.watch(WithScope::variablesOf(*target.object()));
    writeMember(target, code[at + 2].value, value);
    return deliver(code, at + 4, value);
}

/// object, key, dst
Address VirtualMachine::DELM(Word* code, Address at)
{
    return deliver(code, at + 3, removeMember(code[at + 1].value, code[at + 2].value));
}

// Functions and coroutines

/// label after the body, dst
Address VirtualMachine::FUNC(Word* code, Address at)
{
    // The function holds the program, and an operand word of the program will hold the function.
    _cycles.watch(*_byteCode);
    // The body follows directly after the destination word, so it is entered at at + 3. The
    // current scope goes along with it, which lets the body reach the variables around its
    // definition.
    deliver(code, at + 2, makeRef<ScriptFunction>(*this, _byteCode, at + 3, _localObject));
    // Running the definition must not run the body, so control goes on behind it.
    return code[at + 1].index;
}

/// label after the body, dst
Address VirtualMachine::COR(Word* code, Address at)
{
    // As with FUNC, the program and the object made from it will refer to each other.
    _cycles.watch(*_byteCode);
    deliver(code, at + 2, makeRef<Coroutine>(_byteCode, at + 3, _localObject));
    return code[at + 1].index;
}

/// position, name
Address VirtualMachine::ARG(Word* code, Address at)
{
    // Only the scope of a call carries arguments. In any other scope, for instance inside a with
    // statement, the cast gives nothing.
    const auto activation = _localObject.as<Activation>();
    if (!activation)
        throw Error("There are no arguments outside a call.");
    activation->bindParameter(code[at + 1].index, code[at + 2].value.toName());
    return at + 3;
}

/// value
Address VirtualMachine::RET(Word* code, Address at)
{
    _returnValue = code[at + 1].value;
    // This address lies just past the last word, so no instruction of the program follows.
    return _byteCode->length();
}

/// value
Address VirtualMachine::CRET(Word* code, Address at)
{
    // Without a frame there is no caller in this run to go back to, so the body ends the way a
    // program does.
    if (_frames.empty())
        return _byteCode->length();
    // The value and the destination are copied out before leave, which gives up the frame they
    // depend on.
    Value result = code[at + 1].value;
    const Address target = _frames.back().destination;
    leave();
    if (target != discardSlot)
        _byteCode->words[target].value = std::move(result);
    return changedProgram;
}

Address VirtualMachine::call(const Value& callee, const Value& name, const Value& receiver, Word* code,
                             Address countWord)
{
    const PoppedValues arguments(_stack, code[countWord].index);
    if (Function* function = callee.as<Function>())
        return finishCall(function->call(_global, arguments.values), code, countWord + 1);

    if (!callee.isObject() || !callee.object()->hasMember(scopeMembers::entryPoint))
        throw TypeError(fmt::format("{} is not a function.", name));
    enter(bodyOfCoroutine(*callee.object(), receiver, arguments.values), countWord + 2,
          code[countWord + 1].index);
    return changedProgram;
}

Address VirtualMachine::finishCall(Value result, Word* code, Address destinationWord)
{
    if (!_externalSuspend) [[likely]]
        return deliver(code, destinationWord, std::move(result));
    _returnSuspendTarget = destinationWord;
    _programCounter = destinationWord + 1;
    return noAddress;
}

/// name, count, dst
Address VirtualMachine::CALL(Word* code, Address at)
{
    const Value& name = code[at + 1].value;
    return call(variable(name.toName()), name, _global, code, at + 2);
}

/// name, count, dst
Address VirtualMachine::CALLL(Word* code, Address at)
{
    const Value& name = code[at + 1].value;
    return call(localVariable(name.toName()), name, _global, code, at + 2);
}

/// object, key, count, dst
Address VirtualMachine::CALLM(Word* code, Address at)
{
    const Value target = code[at + 1].value;
    const Value& key = code[at + 2].value;

    // Reading a host method as a value would allocate a bound function.
    if (target.isObject() && key.isText()) {
        const Member* member = target.object()->objectClass().findMember(key.toName());
        if (member && member->isMethod()) {
            const PoppedValues arguments(_stack, code[at + 3].index);
            return finishCall(member->invoke(*target.object(), arguments.values), code, at + 4);
        }
    }
    return call(readMember(target, key), key, target, code, at + 3);
}

/// callee, count, dst
Address VirtualMachine::CALLF(Word* code, Address at)
{
    const Value callee = code[at + 1].value;
    return call(callee, callee, _global, code, at + 2);
}

/// constructor, count, dst
Address VirtualMachine::NEW(Word* code, Address at)
{
    const Value constructor = code[at + 1].value;
    const PoppedValues arguments(_stack, code[at + 2].index);
    if (const Class* type = constructor.as<Class>())
        return deliver(code, at + 3, type->construct(arguments.values));

    auto* const function = constructor.as<ScriptFunction>();
    if (!function)
        throw TypeError(fmt::format("{} is not a constructor.", constructor));
    const Value object = makeRef<DynamicObject>();
    const Value result = function->call(object, arguments.values);
    return deliver(code, at + 3, result.toBoolean() ? result : object);
}

} // namespace dve

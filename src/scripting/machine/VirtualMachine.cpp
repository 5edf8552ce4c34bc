/*
 * Runs word code and keeps the state around it: program, position, `this`, local scope, operand
 * stack and call frames. `execute`, `evaluate` and `runCoroutine` prepare that state and hand over
 * to `run`, which drives the instruction loop and returns true when the program was suspended and
 * false when it ended. `enter` and `leave` switch between bodies by pushing and popping a frame.
 * Calls that arrive while the machine is already busy go through `NestedRun`, which restores the
 * outer run afterwards.
 */
#include "scripting/machine/VirtualMachine.h"

#include "foundation/Scope.h"
#include "scripting/machine/Coroutine.h"
#include "scripting/machine/ScriptFunction.h"

namespace dve {

namespace {

[[noreturn]] void throwUnknownOperation(const Word& word, Address at)
{
    throw Error(fmt::format("VirtualMachine [UnknownOperation] : {} at pc{}", word.toString(), at));
}

Value memberOrUndefined(Object& object, Name name)
{
    Value value;
    object.tryGetMember(name, value);
    return value;
}

} // namespace

/// Sets the machine up to run a body inside another run, and puts everything back however that ends.
class VirtualMachine::NestedRun {
public:
    NestedRun(VirtualMachine& machine, Body body) : _machine(machine)
    {
        // If this throws, the destructor does not run, but none is needed: `enter` checks the
        // depth before it changes anything, and the members already built undo themselves.
        machine.enter(std::move(body), machine._programCounter);
    }

    ~NestedRun()
    {
        // An exception can leave several frames open, so they are popped one by one, and each puts
        // back its own operands and program.
        while (_machine._frames.size() > _frameCount)
            _machine.leave();
        _machine._stack.resize(_stackSize);
    }

private:
    VirtualMachine& _machine;
    // Both sizes are read before the constructor's body runs, so the count excludes the frame that
    // `enter` pushes and the destructor removes that one too.
    const std::size_t _frameCount = _machine._frames.size();
    const std::size_t _stackSize = _machine._stack.size();
    const ScopedValue<bool> _coroutineMode{_machine._runCoroutineMode, false};
    const ScopedValue<bool> _externalSuspend{_machine._externalSuspend, false};
    const ScopedValue<Address> _suspendTarget{_machine._returnSuspendTarget, noAddress};
};

void VirtualMachine::initialize()
{
    _byteCode = makeRef<WordCode>();
    // The null `__scope` ends the chain. The global object must exist before `returnToTopLevel`,
    // which makes it both `this` and the local scope.
    _global = DynamicObject::of({{scopeMembers::scope, nullptr}});
    _cycles.watch(*_global);
    returnToTopLevel();
    rewind();
}

bool VirtualMachine::execute(const Value& resumeValue)
{
    // Taking the target out delivers the value just once. The word at the target names the slot to
    // fill: if word 12 has index 40, the value goes into word 40.
    const Address target = std::exchange(_returnSuspendTarget, noAddress);
    // The host may have set another program since.
    if (target < _byteCode->length() && _byteCode->words[target].index < _byteCode->length())
        _byteCode->words[_byteCode->words[target].index].value = resumeValue;
    return run();
}

bool VirtualMachine::evaluate(const Ref<WordCode>& code)
{
    if (isRunning()) [[unlikely]]
        return evaluateNested(code);
    // A run that was suspended is given up here, with its frames and its stack, before the new
    // program starts.
    if (!isAtTopLevel()) [[unlikely]]
        returnToTopLevel();
    if (_byteCode != code)
        _byteCode = code;
    rewind();
    return run();
}

bool VirtualMachine::evaluateNested(const Ref<WordCode>& code)
{
    // Each nested evaluation also uses the native stack, so the depth has a limit of its own
    // beside that of the frames.
    if (_nestedEvaluations == maxEvaluationDepth)
        throw RangeError("Stack overflow: evaluations are nested too deeply.");
    const ScopedValue depth(_nestedEvaluations, _nestedEvaluations + 1);
    const NestedRun nested(*this, {code, firstInstruction, code->length(), _global, _global});
    return run();
}

bool VirtualMachine::runCoroutine(Name name, Arguments arguments)
{
    const Value coroutine = _global->getMember(name);
    if (!coroutine.isObject())
        throw TypeError(fmt::format("{} is not a coroutine.", name));
    // It returns to the end of the current program, which ends the run.
    enter(bodyOfCoroutine(*coroutine.object(), makeRef<DynamicObject>(), arguments), _byteCode->length());
    // Set after `enter`, since that call and `bodyOfCoroutine` can both throw and the mode must
    // not stay on for a coroutine that never started.
    _runCoroutineMode = true;
    _returnSuspendTarget = noAddress;
    return run();
}

inline bool VirtualMachine::run()
{
    const ScopedValue running(_openRuns, _openRuns + 1);
    Address next = noAddress;
    do {
        // A handler can replace `_byteCode` while its words are being executed, so this reference
        // keeps them alive until the loop has returned.
        const Ref<WordCode> code = _byteCode;
        if (code->words.empty())
            return false;
        // A handler that switches programs returns `changedProgram`, and the next pass starts from
        // `_byteCode` and `_programCounter` as it left them.
        next = runInstructions(code->words.data(), _programCounter, code->length());
        // Stopping at the discard slot is an error in a plain run but counts as a normal end in
        // coroutine mode.
        if (next == discardSlot && !_runCoroutineMode)
            throwUnknownOperation(code->words[discardSlot], discardSlot);
        code->words[discardSlot].value = nullptr;
    } while (next == changedProgram);

    // Suspended: the program counter is not written here, so it must already hold the address to
    // resume at. Coroutine mode stays on for the `execute` that continues the run.
    if (next == noAddress) {
        _externalSuspend = false;
        return true;
    }
    _programCounter = next;
    _runCoroutineMode = false;
    return false;
}

inline Address VirtualMachine::runInstructions(Word* code, Address at, Address end)
{
    // The subtraction wraps, so that one comparison also stops at the discard slot.
    while (at - firstInstruction < end - firstInstruction) {
        const Word& word = code[at];
        // A word without a handler is looked up by its opcode at each visit, unless `optimized` is
        // set; then it is an unknown operation.
        if (word.handler) [[likely]]
            at = word.handler(*this, code, at);
        else if (word.kind == Word::Kind::Opcode && !optimized)
            at = handlerOf(word.opcode)(*this, code, at);
        else
            throwUnknownOperation(word, at);
    }
    return at;
}

inline bool VirtualMachine::isAtTopLevel() const
{
    // `this` changes only together with a frame.
    return _localObject == _global && _stack.empty() && _frames.empty() && !_externalSuspend &&
           _returnSuspendTarget == noAddress;
}

void VirtualMachine::returnToTopLevel()
{
    _localObject = _global;
    _thisObject = _global;
    _stack.clear();
    _frames.clear();
    _runCoroutineMode = false;
    _externalSuspend = false;
    _returnSuspendTarget = noAddress;
}

void VirtualMachine::enter(Body body, Address returnAddress, Address destination)
{
    if (_frames.size() == maxCallDepth)
        throw RangeError("Stack overflow: calls are nested too deeply.");
    // Operand values live in the words of the program itself, so a recursive call would overwrite
    // those of the call before it. The snapshot saves the range of the body being entered, and
    // must be taken before `body.code` is moved away.
    _frames.push_back({.byteCode = _byteCode,
                       .returnAddress = returnAddress,
                       .destination = destination,
                       .thisObject = _thisObject,
                       .localObject = _localObject,
                       .operands = OperandSnapshot(body.code, body.entry, body.end)});
    _byteCode = std::move(body.code);
    _programCounter = body.entry;
    _thisObject = std::move(body.thisObject);
    _localObject = std::move(body.scope);
}

void VirtualMachine::leave()
{
    // There must be a frame to pop. Its `destination` is not used here, so a caller that needs it
    // has to read it first.
    Frame frame = std::move(_frames.back());
    _frames.pop_back();
    frame.operands.restore();
    _byteCode = std::move(frame.byteCode);
    _programCounter = frame.returnAddress;
    _thisObject = std::move(frame.thisObject);
    _localObject = std::move(frame.localObject);
}

Value VirtualMachine::executeFunction(const ScriptFunction& function, const Value& thisObject,
                                      Arguments arguments)
{
    // The new activation links to the scope in which the function was made, not to that of its
    // caller.
    const NestedRun nested(*this, {function.code, function.entry, function.code->endOfBody(function.entry),
                                   thisObject, makeRef<Activation>(arguments, function.scope)});
    // The caller cannot be suspended, so whatever suspends in here is resumed at once.
    while (execute()) {
    }
    // The value is taken out before `nested` restores the outer run, and the machine does not go
    // on holding it.
    return std::exchange(_returnValue, {});
}

VirtualMachine::Body VirtualMachine::bodyOfCoroutine(Object& coroutine, Value thisObject,
                                                     Arguments arguments) const
{
    // Scripts can write `__entryPoint`, on a coroutine or on any other object.
    const auto* genuine = dynamic_cast<const Coroutine*>(&coroutine);
    const Ref<WordCode> code = genuine ? genuine->code : _byteCode;
    // A missing member reads as undefined and converts to 0, so the check below has to judge that
    // address like any other.
    const Address entry = memberOrUndefined(coroutine, scopeMembers::entryPoint).toUint32();
    if (!code->isCoroutineEntry(entry))
        throw TypeError(fmt::format("No coroutine starts at pc{}.", entry));

    const auto activation = makeRef<Activation>(arguments, memberOrUndefined(coroutine, scopeMembers::scope));
    // Must come before `manageDynamicScopeVars`, which reads it, and before `enter`, while the
    // local object is still the caller's.
    activation->members().set(scopeMembers::parentEnvironment, &getLocalObject());
    manageDynamicScopeVars(*activation);
    return {code, entry, code->endOfBody(entry), std::move(thisObject), activation};
}

void VirtualMachine::manageDynamicScopeVars(Object& activation) const
{
    const Value caller = memberOrUndefined(activation, scopeMembers::parentEnvironment);
    // Values come from the caller's local object, without a walk along its scope chain. Arrays are
    // copied one level deep, so adding an item in the coroutine leaves the caller's array alone,
    // while objects inside are shared. A variable the caller lacks is set to null, so the name is
    // still bound in the activation.
    for (const Name name : registeredDynamicScopeVars) {
        Value value = caller.isObject() ? memberOrUndefined(*caller.object(), name) : Value();
        if (const Array* array = value.as<Array>())
            value = makeRef<Array>(array->items);
        activation.setMember(name, value.isNone() ? Value(nullptr) : value);
    }
}

} // namespace dve

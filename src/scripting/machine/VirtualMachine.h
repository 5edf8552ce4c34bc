#pragma once

#include "scripting/machine/CycleBreaker.h"
#include "scripting/machine/Scopes.h"
#include "scripting/machine/WordCode.h"

namespace dve {

class ScriptFunction;

/// Runs programs against one global object, calls host and script functions, and can suspend a run.
///
/// When it goes, it empties every object into which its scripts have stored another, to free their cycles.
class VirtualMachine final : public Object {
public:
    /// How many calls of functions and coroutines may be open at once; one more is a `RangeError`.
    static constexpr std::size_t maxCallDepth = 1024;
    /// The same for `evaluate` inside `evaluate`, with all the engine's frames between them.
    static constexpr int maxEvaluationDepth = 64;

    VirtualMachine() { initialize(); }

    /// Starts over with no program and a new global object.
    void initialize();

    void rewind() { _programCounter = firstInstruction; }
    void setProgramCounter(Address address) { _programCounter = address; }
    void setByteCode(Ref<WordCode> code) { _byteCode = std::move(code); }
    const Ref<WordCode>& getByteCode() const { return _byteCode; }
    Address getByteCodeLength() const { return _byteCode->length(); }

    DynamicObject& getGlobalObject() const { return *_global; }
    Object& getLocalObject() const { return WithScope::variablesOf(*_localObject); }
    bool isRunning() const { return _openRuns > 0; }

    /// Runs on from the program counter. True when the run suspended, false when it reached its end.
    /// `resumeValue` becomes the result of a call that `suspend` interrupted.
    bool execute(const Value& resumeValue = {});
    /// Runs a program from its start in the global scope, dropping what a failed or suspended run left
    /// behind. Called from inside a run, it leaves that run as it found it. Gives what `execute` gives.
    bool evaluate(const Ref<WordCode>& code);
    /// Starts the coroutine that the global object holds under the name. Gives what `execute` gives.
    bool runCoroutine(Name name, Arguments arguments = {});
    /// For a host function: the run suspends as soon as it returns.
    void suspend() { _externalSuspend = true; }

    /// Copies the `registeredDynamicScopeVars` from the caller's scope into a coroutine's activation.
    void manageDynamicScopeVars(Object& activation) const;

    static Handler handlerOf(Opcode opcode);

    // A handler gives the address at which to go on, or `noAddress` to suspend the run.
#define DVE_HANDLER(name) Address name(Word* code, Address at);
    DVE_OPCODES(DVE_HANDLER)
#undef DVE_HANDLER

    /// Whether opcode words carry their handlers; the parser sets it when it compiles for this machine.
    bool optimized = false;
    /// The names that every coroutine call takes over from its caller's scope.
    std::vector<Name> registeredDynamicScopeVars;

private:
    friend class ScriptFunction;
    class NestedRun;

    /// A handler gives this after it has changed the current program and set the program counter.
    static constexpr Address changedProgram = noAddress - 1;

    /// What a call must put back when it ends.
    struct Frame {
        Ref<WordCode> byteCode;
        Address returnAddress;
        /// The word that receives a coroutine's result.
        Address destination;
        Value thisObject;
        Ref<Object> localObject;
        OperandSnapshot operands;
    };

    /// What a call runs: a stretch of a program, in a scope.
    struct Body {
        Ref<WordCode> code;
        Address entry;
        Address end;
        Value thisObject;
        Ref<Object> scope;
    };

    bool run();
    Address runInstructions(Word* code, Address at, Address end);
    bool isAtTopLevel() const;
    void returnToTopLevel();
    bool evaluateNested(const Ref<WordCode>& code);

    void enter(Body body, Address returnAddress, Address destination = discardSlot);
    void leave();
    Value executeFunction(const ScriptFunction& function, const Value& thisObject, Arguments arguments);
    Body bodyOfCoroutine(Object& coroutine, Value thisObject, Arguments arguments) const;

    /// Runs the end of a call instruction, which is its count word and its destination word.
    Address call(const Value& callee, const Value& name, const Value& receiver, Word* code,
                 Address countWord);
    Address finishCall(Value result, Word* code, Address destinationWord);

    // The general forms of the handlers that first try the position which their name word remembers.
    Address lookUpVariable(Word* code, Address at);
    Address lookUpAndSetLocal(Word* code, Address at);

    Value variable(Name name) const;
    Value localVariable(Name name) const;
    void setVariable(Object& scope, Name name, const Value& value);

    // Declared first, so that it goes last and finds only what cycles or the host keep alive.
    CycleBreaker _cycles;

    Ref<WordCode> _byteCode;
    Address _programCounter = firstInstruction;
    Ref<DynamicObject> _global;
    Ref<Object> _localObject;
    Value _thisObject;
    Value _returnValue;
    /// Arguments, and the elements of array and object literals.
    std::vector<Value> _stack;
    std::vector<Frame> _frames;

    bool _runCoroutineMode = false;
    bool _externalSuspend = false;
    /// The destination word of the call that `suspend` interrupted.
    Address _returnSuspendTarget = noAddress;
    int _openRuns = 0;
    int _nestedEvaluations = 0;
};

} // namespace dve

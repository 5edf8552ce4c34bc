/*
 * Runs small scripts on a bare machine and reads the outcome from the global r. In most cases
 * evaluate returns true when the script was suspended, and execute then carries it on and returns
 * false once it has finished. The cases check that pending operands, scopes and the running
 * program survive suspension, nested evaluation and errors, and that the machine frees its objects
 * at the end.
 */
#include "scripting/ScriptTest.h"

namespace dve::test {

using VirtualMachineTest = ScriptTest;

TEST_F(VirtualMachineTest, ResumesInsideASuspendedCoroutine)
{
    // The coroutine stops while 1 and 10 are still pending operands of the caller. On resuming it
    // returns 2, which gives 10 + 2 = 12. The value passed to execute goes nowhere, because yield
    // is a statement here.
    EXPECT_TRUE(machine->evaluate(compile("coroutine c(n) { r = n; yield; return n; } r = [1, 10 + c(2)];")));
    EXPECT_EQ(global("r"), Value(2));
    EXPECT_FALSE(machine->execute("ignored"));
    EXPECT_EQ(global("r").toString(), "1,12");
}

TEST_F(VirtualMachineTest, AHostFunctionSuspendsAndTheResumeValueIsItsResult)
{
    setGlobal("wait", makeFunction("wait", [this] { machine->suspend(); }));
    run("function f() { return typeof wait(); }");
    EXPECT_TRUE(machine->evaluate(compile("r = 1 + wait();")));

    // The host calls f while the evaluation above is still suspended. This wait cannot pause f and
    // gives undefined at once, and the suspended sum must stay intact: 1 + 41 = 42.
    EXPECT_EQ(global("f").as<Function>()->call({}, {}), Value("undefined"));
    EXPECT_FALSE(machine->execute(41));
    EXPECT_EQ(global("r"), Value(42));
}

TEST_F(VirtualMachineTest, RunsACoroutineByNameWithTheCallersDynamicNames)
{
    machine->registeredDynamicScopeVars = {"list", "missing"};
    run("list = [1]; coroutine c(a) { list[1] = a; yield; r = [list, missing === null, this.list]; }");

    EXPECT_TRUE(machine->runCoroutine("c", {{2}}));
    EXPECT_FALSE(machine->execute());
    // The write to list[1] shows in the coroutine's own list, "1,2", but not in the global one. A
    // registered name without a value reads as null, and this.list joins as empty text.
    EXPECT_EQ(global("r").toString(), "1,2,true,");
    EXPECT_EQ(global("list").toString(), "1");
    EXPECT_EQ(&machine->getLocalObject(), &machine->getGlobalObject());
    EXPECT_THROW(machine->runCoroutine("list"), TypeError);
}

TEST_F(VirtualMachineTest, FunctionsAndCoroutinesRunInTheProgramThatMadeThem)
{
    run("function f(a) { return a * 2; } coroutine c(a) { yield; return f(a) + 1; }");
    // Both functions come from the program run before, so each call and the resumption must switch
    // to its words and back: 2 + (20 + 1) = 23.
    EXPECT_TRUE(machine->evaluate(compile("r = f(1) + c(10);")));
    EXPECT_FALSE(machine->execute());
    EXPECT_EQ(global("r"), Value(23));
}

TEST_F(VirtualMachineTest, AnEvaluationInsideAnotherLeavesItAsItWas)
{
    // Each level reads n before it calls again, so the levels yield [3, 2 + 100], [2, 1 + 100] and
    // [1, 0 + 100]. The outermost assigns last and leaves "3,102".
    const Ref<WordCode> code = compile("r = [n--, n + again()];");
    // Fails with a with scope open and an argument pending. If either leaked, the outer evaluation
    // would see n as 0 or add the wrong operand.
    const Ref<WordCode> failing = compile("with ({n: 0}) f(1, nothing.x);");
    const Ref<WordCode> suspending = compile("coroutine c() { yield; } f(1, c());");
    setGlobal("n", 3);
    setGlobal("again", makeFunction("again", [&] {
                  EXPECT_THROW(machine->evaluate(failing), TypeError);
                  EXPECT_TRUE(machine->evaluate(suspending));
                  if (global("n").toBoolean())
                      machine->evaluate(code);
                  return 100;
              }));

    machine->evaluate(code);
    EXPECT_EQ(global("r").toString(), "3,102");

    // Without a stop condition the nesting must end in a RangeError.
    setGlobal("again", makeFunction("again", [&] { machine->evaluate(code); }));
    EXPECT_THROW(machine->evaluate(code), RangeError);
}

TEST_F(VirtualMachineTest, RunsOpcodeNamesOnlyWhileItIsNotOptimized)
{
    CodeGenerator generator;
    const auto pending = ExpressionResult::createStack();
    generator.put(Word::operation(Opcode::NOP));
    generator.putPush(ExpressionResult::createLiteral("0x10"));
    generator.putPop();
    generator.putUnaryOperation(Opcode::NUM, pending);
    generator.putUnaryOperation(Opcode::STR, pending);
    generator.putSetVariable("r", pending);
    generator.cleanUpStack();

    machine->setByteCode(generator.getCode());
    EXPECT_FALSE(machine->execute());
    EXPECT_EQ(global("r"), Value("16"));
    EXPECT_TRUE(generator.getCode()->words[discardSlot].value.isNull());

    machine->optimized = true;
    // The first execute ran to the end, so the machine has to go back to the first word to meet
    // NOP again.
    machine->rewind();
    EXPECT_THAT([&] { machine->execute(); },
                testing::ThrowsMessage<Error>("VirtualMachine [UnknownOperation] : NOP at pc1"));
}

TEST_F(VirtualMachineTest, FreesTheCyclesOfItsScriptsWhenItGoes)
{
    std::vector<Weak<Object>> made;
    setGlobal("note", makeFunction("note", [&](Object* object) { made.emplace_back(object); }));
    run("function outer() { function inner() {} note(inner); } outer(); note(outer);"
        "a = []; a[0] = a; note(a); o = {}; with (o) var me = o; note(o); a = o = null;");

    // The parser is replaced too, so that nothing it still holds can keep an object alive.
    machine = nullptr;
    parser = Parser();
    // Without this count the loop below would also pass if note had recorded nothing.
    ASSERT_EQ(made.size(), 4U);
    for (const Weak<Object>& object : made)
        EXPECT_FALSE(object);
}

} // namespace dve::test

#include "scripting/ScriptTest.h"

namespace dve::test {

using namespace std::string_literals;

namespace {

/// A text that fuzzing found or grew, and how it ends.
struct FuzzedText {
    std::string source;
    std::string outcome;
};

} // namespace

class FuzzedTextTest : public ScriptTest {
protected:
    /// "syntax error" (also the code generator's refusal of an operand), "refused" (an operation on literals
    /// that fails as the parser works it out), "value", "suspended" or "run-time error"; any other exception
    /// fails the test.
    std::string outcomeOf(const std::string& source)
    {
        Ref<WordCode> code;
        try {
            code = compile(source);
        } catch (const VMSyntaxError&) {
            return "syntax error";
        } catch (const Error&) {
            return "refused";
        }
        try {
            return machine->evaluate(code) ? "suspended" : "value";
        } catch (const Error&) {
            return "run-time error";
        }
    }
};

TEST_F(FuzzedTextTest, EveryTextCompilesOrFailsAndEveryProgramEnds)
{
    const FuzzedText cases[] = {
        {"odod;", "value"},
        {"2 --", "syntax error"},
        {"7instanceof\ttrue\t\n", "refused"},
        {"fu [co2];", "run-time error"},
        {"a = true; a[0]++;", "run-time error"},
        {"a = [1]; a[0][0] = 1;", "run-time error"},
        {"x instanceof Poinq ? c() : typeof x;", "run-time error"},
        {"co = new Pointt ? c() : typeof x;", "run-time error"},
        {"{ }f(4);", "run-time error"},
        {"r = 'a\\n' ( F1 * 2) >> ndfin;", "run-time error"},
        {"o = {a: 0}; with (++o) { a; }", "run-time error"},
        {"a;;;suspend;;};;\0\0"s, "syntax error"},
        {"\"", "syntax error"},
        {"\0"s, "syntax error"},
        {"\x8B", "syntax error"},
        {"for=\xF6", "syntax error"},
    };
    for (const auto& [source, outcome] : cases) {
        EXPECT_EQ(outcomeOf(source), outcome) << source;
        EXPECT_EQ(run("var r = this.Point == Point;"), Value(true)) << source;
    }
}

} // namespace dve::test

/*
 * Checks the scripting language end to end: source is compiled to words, run on the machine, and
 * the text of the global r is compared with the expected one. The tests are mostly tables fed
 * through one helper, which runs the same compiled code twice and checks that the machine is back
 * in the global scope. Arrays print as their elements joined by commas, with null and undefined
 * elements left blank, so one row can hold several answers.
 */
#include "foundation/markup/XmlNode.h"
#include "scripting/ScriptTest.h"

namespace dve::test {

class LanguageTest : public ScriptTest {
protected:
    /// Runs each script twice on the same words, so that nothing may leak from one run into the next.
    void expectResults(std::initializer_list<ScriptCase> cases)
    {
        for (const auto& [source, expected] : cases) {
            const Ref<WordCode> code = compile(source);
            for (int pass = 0; pass < 2; ++pass) {
                // Clearing r keeps a value left by the pass or case before from counting as the
                // result of this one.
                setGlobal("r", {});
                EXPECT_NO_THROW(machine->evaluate(code)) << source;
                EXPECT_EQ(global("r").toString(), expected) << source;
                // The two are compared by address: a `with` or a call that was not left would
                // leave another object as the local one.
                EXPECT_EQ(&machine->getLocalObject(), &machine->getGlobalObject()) << source;
            }
        }
    }
};

TEST_F(LanguageTest, OperatorsGiveTheSameFoldedOrRun)
{
    // Shift counts use their low five bits, so 3 << 63 is 3 << 31, of which only bit 31 remains.
    // 4294967297 is 2^32 + 1 and wraps to 1. -1.9 is cut to -1 before the ^. Two texts compare by
    // UTF-16 units: U+1F600 begins with the unit D83D, below FF21, though its code point is
    // greater. A number on one side makes it a comparison of numbers, so '10' < '9' holds but '10'
    // < 9 does not.
    const struct {
        const char *a, *operation, *b, *expected;
    } cases[] = {
        {"'Flake_'", "+", "3", "Flake_3"},
        {"null", "+", "true", "1"},
        {"undefined", "+", "1", "NaN"},
        {"[1, 2]", "+", "3", "1,23"},
        {"0.1", "+", "0.2", "0.30000000000000004"},
        {"' 12 '", "-", "'0x2'", "10"},
        {"[3]", "*", "''", "0"},
        {"-1", "/", "0", "-Infinity"},
        {"-7", "%", "3", "-1"},
        {"5.5", "%", "0", "NaN"},
        {"4294967297", "&", "3", "1"},
        {"2147483648", "|", "undefined", "-2147483648"},
        {"-1.9", "^", "5", "-6"},
        {"3", "<<", "63", "-2147483648"},
        {"-8", ">>", "1", "-4"},
        {"-8", ">>>", "0", "4294967288"},
        {"null", "==", "undefined", "true"},
        {"null", "==", "0", "false"},
        {"'1'", "==", "true", "true"},
        {"(0 / 0)", "!=", "(0 / 0)", "true"},
        {"'1'", "===", "1", "false"},
        {"0", "!==", "-0", "false"},
        {"'10'", "<", "'9'", "true"},
        {"'10'", "<", "9", "false"},
        {"'ab'", ">", "'a'", "true"},
        {"'\U0001F600'", "<", "'\uFF21'", "true"},
        {"null", ">=", "0", "true"},
        {"undefined", "<=", "undefined", "false"},
        {"''", "||", "0", "0"},
        {"'a'", "&&", "'b'", "b"},
    };
    // With literals on both sides the parser can work out the result itself; through a and b the
    // machine must do it. The answers have to agree.
    for (const auto& [a, operation, b, expected] : cases)
        expectResults({{fmt::format("r = {} {} {};", a, operation, b), expected},
                       {fmt::format("a = {}; b = {}; r = a {} b;", a, b, operation), expected}});
}

// What a current JavaScript engine gives for the same text, except where the third edition of ECMA-262
// differs from later ones.
TEST_F(LanguageTest, ConversionsAgreeWithEcma262)
{
    // Some rows turn on limits. Integer operators wrap to 32 bits, so -2147483649 | 0 is
    // 2147483647, and 1 << -1 shifts by 31. Doubles cannot hold every whole number past 2^53, so
    // 9007199254740992 + 1 stays as it was. Numbers print with an exponent from 1e21 upward and
    // below 0.000001. A zero prints without its sign, so the row with '-0' divides by it to show
    // the sign as -Infinity.
    const ScriptCase cases[] = {
        // Text to number
        {"'' - 0", "0"},
        {"' 12 ' - 0", "12"},
        {"'\\n 7 \\n' - 0", "7"},
        {"'0x1F' - 0", "31"},
        {"'-0x10' - 0", "NaN"},
        {"'1e3' - 0", "1000"},
        {"'1E-3' * 1", "0.001"},
        {"'.5' - 0", "0.5"},
        {"'5.' - 0", "5"},
        {"'+5' - 0", "5"},
        {"'- 5' - 0", "NaN"},
        {"'-Infinity' * 1", "-Infinity"},
        {"'infinity' - 0", "NaN"},
        {"'12px' - 0", "NaN"},
        {"'00012' - 0", "12"},
        {"'1e1000' - 0", "Infinity"},
        {"'1,5' - 0", "NaN"},
        {"1 / ('-0' - 0)", "-Infinity"},
        // Later editions read these two as binary and octal.
        {"'0b11' - 0", "NaN"},
        {"'0o7' - 0", "NaN"},
        // Number to text
        {"1000000 * 1000000 * 1000000 * 1000", "1e+21"},
        {"1000000 * 1000000 * 1000000 * 100", "100000000000000000000"},
        {"1 / 10000000", "1e-7"},
        {"1 / 1000000", "0.000001"},
        {"123456789 * 1000000000000", "123456789000000000000"},
        {"1 / 3", "0.3333333333333333"},
        {"100 / 3", "33.333333333333336"},
        {"4.35 * 100", "434.99999999999994"},
        {"9007199254740992 + 1", "9007199254740992"},
        {"-0 + ''", "0"},
        {"-1.5 + ''", "-1.5"},
        // Arithmetic on other kinds
        {"true + true", "2"},
        {"null * 5", "0"},
        {"undefined * 5", "NaN"},
        {"'5' + null", "5null"},
        {"'5' + undefined", "5undefined"},
        {"[] + []", ""},
        {"[1] + [2, 3]", "12,3"},
        {"[] - 1", "-1"},
        {"[5] * [2]", "10"},
        {"[null, undefined, 1] + ''", ",,1"},
        {"{} + ''", "[object Object]"},
        {"'3' * '4'", "12"},
        {"'3' - -'2'", "5"},
        {"1 + '2' - 1", "11"},
        {"'3' + 4 * 5", "320"},
        {"'5' * ''", "0"},
        {"1 / -0", "-Infinity"},
        {"-1 * 0 + ''", "0"},
        {"(0 / 0) + 'x'", "NaNx"},
        // Remainders
        {"5.5 % 2", "1.5"},
        {"-5.5 % 2", "-1.5"},
        {"5 % -3", "2"},
        {"(1 / 0) % 2", "NaN"},
        {"2 % (1 / 0)", "2"},
        {"5 % 0.3", "0.20000000000000018"},
        // 32-bit integers
        {"-2147483649 | 0", "2147483647"},
        {"(1 / 0) | 0", "0"},
        {"-1.9 | 0", "-1"},
        {"'0xFFFFFFFF' | 0", "-1"},
        {"9007199254740992 | 0", "0"},
        {"-1 >>> 0", "4294967295"},
        {"1 << 32", "1"},
        {"1 << 31 >>> 0", "2147483648"},
        {"-1 >> 31", "-1"},
        {"1 << -1", "-2147483648"},
        {"16 >> 33", "8"},
        {"~'7'", "-8"},
        {"~(0 / 0)", "-1"},
        {"'12' & 10", "8"},
        // Truth
        {"[!'', !'0', !(0 / 0), ![], !{}, !' ', !'0.0']", "true,false,true,false,false,false,false"},
        // Equality
        {"[null == false, undefined == 0, null == 0, null == undefined, null === undefined]",
         "false,false,false,true,false"},
        {"['' == 0, '0' == false, '' == false, ' 1 ' == 1, '1.0' == 1, true == 2, true == '1']",
         "true,true,true,true,true,false,true"},
        {"[[] == '', [1] == 1, [1, 2] == '1,2', [0] == false, [] == [], ({}) == '[object Object]']",
         "true,true,true,true,false,true"},
        {"[1 === 1.0, 0 === -0, (0 / 0) == (0 / 0), 'abc' === 'abc']", "true,true,false,true"},
        // Order
        {"['B' < 'a', '10' < '9', '10' < 9, 'ab' < 'abc', 'é' > 'z', '' < 'a']",
         "true,true,false,true,true,true"},
        {"[null < 1, null <= 0, null >= 0, undefined < 1, undefined >= undefined]",
         "true,true,true,false,false"},
        {"[[2] < 10, [10] < [9], true > false, (0 / 0) < 1, (0 / 0) >= 1]", "true,true,true,false,false"},
        // Members of texts and arrays; the third edition does not index texts.
        {"['hello'.length, [1, 2, 3]['1'], [1, 2, 3][1.5], 'abc'[1]]", "5,2,,"},
    };
    for (const auto& [expression, expected] : cases)
        expectResults({{fmt::format("r = {};", expression), expected}});
}

TEST_F(LanguageTest, Expressions)
{
    setGlobal("markup", toValue(XmlNode::parse("<a/>")));
    // In the first row precedence gives 7 << 1 = 14, 14 < 15, true == true, then 1 & 3 = 1, 1 ^ 2
    // = 3 and 3 | 4 = 7. The index of a compound assignment runs once: o.n[i++] += 5 turns [1, 2]
    // into [6, 2] and leaves i at 1. The loop reads o.b after a delete, after it is set again and
    // from another object with its members in another order, so a place remembered for a member
    // may be stale.
    expectResults({
        {"r = 1 + 2 * 3 << 1 < 15 == true & 3 ^ 2 | 4;", "7"},
        {"a = 0; r = a ? 1 : a + 1 ? 2 : 3;", "2"},
        {"a = 0; r = [a && a++, 1 || a++, a || null || 'c', a];", "0,1,c,0"},
        {"a = '5'; r = [-a, +a + 1, ~a, !a, - -5];", "-5,51,-6,false,5"},
        {"a = '5'; b = '5'; r = [a++, a, --b];", "5,51,4"},
        {"x = 1; r = x + (1, 2);", "3"},
        {"a = b = 3; a *= 4; a -= 2; a %= 7; a <<= 2; a |= 1; (a) /= 2; r = [a, b];", "6.5,3"},
        {"o = {n: [1, 2]}; i = 0; o.n[i++] += 5; r = [o.n[i]++, ++o.n[o.n.length - 1], o.n, i];",
         "2,4,6,4,1"},
        {"o = {a: 1, 'b c': 2, 3: 4, a: 5}; r = [o.a, o['b c'], o[3], o.z];", "1,2,4,"},
        {"r = [[].length, [,].length, [1,].length, [1,,].length, [1,,2].length];", "0,2,1,3,3"},
        {"k = 'length'; r = ['né\U0001F600'.length, 'abc'[k], typeof (5).x];", "4,3,undefined"},
        {"o = {k: 1}; k = 'k'; r = [delete o[k], o.k, delete k, delete k];", "true,,true,false"},
        {"r = ''; o = {a: 1, b: 2, c: 3}; for (i = 0; i < 4; i++) { r += o.b + ' ';"
         " if (i == 0) delete o.b; else if (i == 1) o.b = 4; else o = {b: 5, a: 6}; }",
         "2 undefined 4 5 "},
        {"r = [typeof nothing, typeof null, typeof Point, typeof function () {}, typeof markup];",
         "undefined,object,object,function,xml"},
        {"p = new Point(3, 4); r = [p.length, p instanceof Point, null instanceof Point, p.add(p)];",
         "5,true,false,(x=6, y=8)"},
    });
}

TEST_F(LanguageTest, Statements)
{
    // A second var without a value sets the variable back to undefined. In a do loop, continue
    // goes to the condition, so r runs 3, 13, then 14 and 15 in the last loop. default is taken
    // only when no case matches, wherever it stands, and falls into the case after it: in the row
    // giving abbdcc, i = 2 adds d and c. Cases match as === does, so '1' misses 1.
    expectResults({
        {"var r = 1; var r;", "undefined"},
        {"if (1) if (0) r = 1; else r = 2;", "2"},
        {"r = ''; for (var i = 0; i < 9; i++) { if (i == 1) continue; if (i == 4) break; r += i; }", "023"},
        {"r = 0; while (r < 3) r++; do { r += 10; continue; } while (0) loop if (++r > 14) break;", "15"},
        {"r = ''; for (i = 0; i < 4; i++) switch (i) { case 0: r += 'a'; case 1: r += 'b'; break;"
         " default: r += 'd'; case 3: r += 'c'; continue; }",
         "abbdcc"},
        {"r = ''; for (i = 0; i < 2; i++) switch (i) { default: r += 'd'; break; case 1: r += 'b'; }", "db"},
        {"switch (1) { case '1': r = 'loose'; } switch (2) { default: r += '!'; }", "undefined!"},
    });
}

TEST_F(LanguageTest, WithEntersAnObjectAndAlwaysLeavesIt)
{
    // A var inside `with` is made on the entered object, but an assignment to an unknown name
    // makes a global: b lands in o, c does not. break, continue and return must leave the objects
    // entered on the way. Scopes are linked through __scope, so entering a twice or pointing
    // __scope at itself could make a ring, and the lookup of unbound must still end.
    expectResults({
        {"o = {a: 1}; with (o) { var b = a; a = 2; c = 3; } r = [o.a, o.b, o.c, c, o.__scope == this];",
         "2,1,,3,true"},
        {"o = {}; loop with (o) with ({}) break; var r = 1;", "1"},
        {"o = {}; with (o) for (var i = 0; i < 2; i++) with ({}) continue; r = o.i;", "2"},
        {"g = 7; a = {}; b = {}; with (a) with (b) with (a) with (this) r = [g, unbound];", "7,"},
        {"o = {}; function f(n) { with (o) { if (n) f(n - 1); return n; } } r = f(2);", "2"},
        {"function f() { __scope = {}; __scope.__scope = __scope; return typeof unbound; } r = f();",
         "undefined"},
    });
}

TEST_F(LanguageTest, FunctionsAndCoroutines)
{
    // Parameters named arguments or parameters hide the built-in ones, so parameters is [1] in
    // that row. Assigning an undeclared name in a function makes a global, hence 2 + 1 = 3 in the
    // row with fresh. An array returned by a constructor replaces the new object. In a method
    // call, `this` is the object for a coroutine but the outer `this` for a function. A yield in a
    // coroutine called from a function does not suspend the run: r is 3 after a single evaluate.
    expectResults({
        {"function f(n) { return n < 2 ? 1 : n * f(n - 1); } r = f(5);", "120"},
        {"coroutine c(n) { if (n < 2) return n; return c(n - 1) + c(n - 2); } r = c(10);", "55"},
        {"function sum(n) { return n ? n + sum(n - 1) : 0; } r = sum(1000);", "500500"},
        {"function counter() { var n = 0; return function () { return ++n; }; }"
         " a = counter(); a(); r = [a(), counter()()];",
         "2,1"},
        {"function f(a, b) { return [arguments.length, parameters, b]; } r = f(1);", "1,a,b,"},
        {"function f(arguments, parameters, c) { return [parameters, c]; } r = f(0, [1], 2, 3, 4);", "1,2"},
        {"function f(a) { if (a) return 1; } function g() {} r = [f(1), f(0), g()];", "1,,"},
        {"k = 'a'; function f(k) { fresh = 1; return {a: 1, b: 2}[k]; } r = f('b') + fresh;", "3"},
        {"function A(v) { this.v = v; } function B() { return [9]; } a = new A(4); r = [a.v, new B];", "4,9"},
        {"o = {f: function () { return this; }, c: coroutine () { return this; }};"
         " r = [o.f() == this, o.c() == o];",
         "true,true"},
        {"coroutine c() { yield; return 2; } function f() { return 1 + c(); } r = f();", "3"},
    });
}

TEST_F(LanguageTest, FaultsAreErrorsAndSpoilNoLaterEvaluation)
{
    // Besides plain faults, the list holds endless recursion through functions, constructors and
    // coroutines, an array index of four billion and a text that doubles for ever. These must meet
    // a limit and become an Error, rather than use up the stack or memory of the process.
    const char* const sources[] = {
        "nothing();",
        "o = {}; o.f(1, 2);",
        "f(1, nothing.x);",
        "null.x = 1;",
        "'text'.x = 1;",
        "p = new Point; p.z;",
        "p = new Point; p.length = 1;",
        "a = 1; 2 + new 5;",
        "a = 1; a instanceof a;",
        "with (1);",
        "with (new Point);",
        "with ({}) nothing();",
        "coroutine c() { nothing(); } o = {c: c}; o.c();",
        "o = {__entryPoint: 2}; o();",
        "function f() { f(); } f();",
        "function F() { new F; } new F;",
        "coroutine c() { c(); } c();",
        "a = []; a[4000000000] = 1;",
        "a = []; a.length = -1;",
        "s = 'x'; loop s += s;",
    };
    for (const char* source : sources) {
        EXPECT_THROW(run(source), Error) << source;
        // The same machine goes on after each fault, so leftover calls or scopes would show here
        // as a wrong r or a wrong local object.
        expectResults({{"var r = this.Point == Point;", "true"}});
    }

    // A run that suspended inside a call, a `with` and an argument list is dropped by the next evaluation.
    EXPECT_TRUE(machine->evaluate(compile("o = {c: coroutine () { with (o) yield; }}; f(1, o.c());")));
    expectResults({{"var r = this.Point == Point;", "true"}});
}

} // namespace dve::test

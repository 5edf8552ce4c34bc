/*
 * Tests the compiler from source text to word code, and its refusals. Some tests list the emitted
 * words to show where each result goes; others feed broken text and match the message of the
 * syntax error. The last one also runs programs, to show that the limit on nesting leaves moderate
 * depth and long flat expressions alone.
 */
#include "scripting/ScriptTest.h"

namespace dve::test {

using testing::HasSubstr;
using testing::ThrowsMessage;

namespace {

/// The words after the discard slot; an operand word shows as "_".
std::string listing(const WordCode& code)
{
    std::vector<std::string> words;
    for (const Word& word : std::span(code.words).subspan(firstInstruction))
        words.push_back(word.kind == Word::Kind::Operand ? "_" : word.toString());
    return fmt::format("{}", fmt::join(words, " "));
}

std::string repeated(std::string_view text, int count)
{
    std::string result;
    while (count-- > 0)
        result += text;
    return result;
}

} // namespace

using ParserTest = ScriptTest;

TEST_F(ParserTest, ForwardsEachResultToItsConsumerAndFoldsLiterals)
{
    // Words count from 1, as slot 0 takes discarded results, and an instruction that yields a
    // value ends with the slot it goes to. In the first row GET, Self and the target 5 are words 1
    // to 3; GETM is word 4, so 5 is its first operand. In the ?: row both LITs write to 17, the
    // operand of SETL. Folding follows the grouping from the left: 2 + 3 becomes 5 before x, but
    // after x both additions stay, since x may be a text.
    const ScriptCase cases[] = {
        {"var r = Self.Spatial.x + 1;", "GET Self 5 GETM _ Spatial 9 GETM _ x 13 ADD _ 1 18 SETL r _ 0"},
        {"f(w + 150, -100);", "GET w 5 ADD _ 150 9 PUSH _ PUSH -100 CALL f 2 0"},
        {"var r = c ? 1 : 2;", "GET c 5 IF _ 12 LIT 1 17 JMP 15 LIT 2 17 SETL r _ 0"},
        {"var r = (2 + 3) * 4 + typeof !~0;", "SETL r 20boolean 0"},
        {"2 + 3 + x + 2 + 3;", "GET x 6 ADD 5 _ 9 ADD _ 2 13 ADD _ 3 0"},
        {"1 || x;", "DUP 1 0 6 NIF _ 11 GET x 0"},
        {"a[b.c];", "GET a 12 GET b 8 GETM _ c 13 GETM _ _ 0"},
        {"a[i]; var i; a[i];", "GET a 5 GETMV _ GET i 0 SETL i undefined 0 GET a 17 GETMV _ GETL i 0"},
        {"var a; function f(b) { return a; }",
         "SETL a undefined 0 FUNC 16 18 ARG 0 b GET a 15 RET _ SETL f _ 0"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(listing(*compile(source)), expected) << source;
}

TEST_F(ParserTest, CompilesFunctionsAsCoroutinesWhenForced)
{
    parser.setForceCoroutine(true);
    // COR takes the place of the FUNC that the same keyword gives in the table above. 7 is the
    // first word after the body, and 9 is the operand of SETL that receives the coroutine.
    EXPECT_EQ(listing(*compile("function f() { yield; }")), "COR 7 9 SPD CRET undefined SETL f _ 0");
}

TEST_F(ParserTest, ReportsTheLineAndTheTokenOfASyntaxError)
{
    EXPECT_THAT(
        [&] { compile("var a;\nvar r = a b;\nvar c;"); },
        ThrowsMessage<VMSyntaxError>("Parser [causeSyntaxError] on line 2 Variable declaration must end "
                                     "with ; (identifier) var r = a b;"));
}

TEST_F(ParserTest, NamesWhatIsWrong)
{
    // The closing parentheses hold the token at which parsing stopped, or null at the end of the
    // text. Self.Loop fails because Loop is read as the keyword loop. A function body starts
    // afresh: a loop or coroutine around it does not allow break or suspend inside.
    const ScriptCase cases[] = {
        {"", "SourceElement found an unexpected token (null)"},
        {"yield; } x", "'}' closes nothing (})"},
        {"function (", "function name not found in function declaration (()"},
        {"coroutine c {", "'(' not found in coroutine declaration ({)"},
        {"a = function (b,) {};", "Parameter name is required ())"},
        {"a = coroutine () { ;", "'}' not found in coroutine expression (null)"},
        {"{ ; function f() {} }", "'}' not found in block (function)"},
        {"if (a) function f() {}", "Functions are not defined in statements"},
        {"if (a) else", "Unexpected statement token (else)"},
        {"var 1;", "Variable name not found in variable declaration"},
        {"f().x;", "';' not found in expression statement (.)"},
        {"for (var a, b;;);", "';' not found in for statement (,)"},
        {"do ; until", "'while' not found in do statement"},
        {"do ; while (a;", "')' not found in do-while statement"},
        {"break out;", "';' not found in break statement"},
        {"switch (a) { case 1: continue; }", "continue cannot be used here (;)"},
        {"loop a = function () { break; };", "break cannot be used here"},
        {"return;", "return is only used in functions or coroutines"},
        {"switch (a) { default: default: }", "'}' not found in switch-case statement"},
        {"switch (a) { case 1; }", "':' not found in case statement"},
        {"coroutine c() { function f() { suspend; } }", "suspend statement can only be used in a coroutine"},
        {"1 = 2;", "L-value must be a variable or property (=)"},
        {"f() += 2;", "L-value must be a variable or property"},
        {"a ? b;", "':' not found in ?: statement"},
        {"a[1;", "']' not found in array access"},
        {"Self.Loop;", "'.' not found in property access (loop)"},
        {"f(1,);", "unexpected token ())"},
        {"f(1;", "')' not found in argument list"},
        {"(1;", "matching ')' not found in expression"},
        {"[1 2];", "']' not found in array initializer"},
        {"a = {b: 1,};", "unexpected token in property name (})"},
        {"a = {b};", "':' not found in object name-value initializer"},
        {"a = {b: 1;", "'}' not found in object initializer"},
    };
    for (const ScriptCase& row : cases)
        EXPECT_THAT([&] { compile(row.source); }, ThrowsMessage<VMSyntaxError>(HasSubstr(row.expected)))
            << row.source;

    // These get past the parser's own checks and are refused when code for ++ or -- is generated,
    // hence the other prefix.
    for (const char* source : {"5++;", "--f();"})
        EXPECT_THAT([&] { compile(source); },
                    ThrowsMessage<VMSyntaxError>("CodeGenerator [error] putIncDecError"));
}

TEST_F(ParserTest, RefusesNestingThatWouldOverflowTheStack)
{
    // The openings are never closed, yet the message must be about depth, so the limit has to
    // strike before the end of the text is reached.
    for (const char* opening : {"(", "[", "{", "!", "new ", "a=", "a?b:", "a[", "if(a)", "function f(){"})
        EXPECT_THAT([&] { compile(repeated(opening, 50'000)); },
                    ThrowsMessage<VMSyntaxError>(HasSubstr("nesting is too deep")))
            << opening;

    EXPECT_EQ(run("r = " + repeated("(", 200) + "1" + repeated(")", 200) + ";"), Value(1));
    // r is still 1 from the run above, so 10,000 terms add up to 10,000. The chain is long but not
    // nested, and the limit must not count it.
    EXPECT_EQ(run("r = r" + repeated(" + r", 9'999) + ";"), Value(10'000));
}

} // namespace dve::test

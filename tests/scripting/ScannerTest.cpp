/*
 * Turns source text into a string of type and value tokens and compares it with tables of expected
 * strings. Text that makes no token must throw with an exact message, and line counting is
 * followed one token at a time.
 */
#include "scripting/ScriptTest.h"

namespace dve::test {

namespace {

std::string tokensOf(const std::string& source)
{
    Scanner scanner(source);
    std::vector<std::string> tokens;
    while (const auto token = scanner.getToken())
        tokens.push_back(token->value.isNull() ? std::string(token->type)
                                               : fmt::format("{}:{}", token->type, token->value));
    // The loop ended on an empty token, and asking again must give the same.
    EXPECT_FALSE(scanner.getToken());
    return fmt::format("{}", fmt::join(tokens, " "));
}

} // namespace

TEST(Scanner, CutsTextIntoTokens)
{
    // Operators are cut longest first: "+++" gives "++" and "+", and "!===" gives "!==" and "=".
    // Numbers take no exponent, so "1e3" is 1 and then the identifier e3.
    const ScriptCase cases[] = {
        {" \t\r\n// only\n/* comments **/ // here", ""},
        {"If LOOP True NULL Undefined", "if loop bool:true null undefined:undefined"},
        {"void $a_1 Self", "identifier:void identifier:$a_1 identifier:Self"},
        {"0x1F 0X1f 007 3.25 0x", "number:31 number:31 number:7 number:3.25 number:NaN"},
        {"1. 1e3 .5 -2", "number:1 number:1 identifier:e3 . number:5 - number:2"},
        {R"('a"\'' "\t\\\n")", "string:a\"' string:t\\\n"},
        {"a>>>=b+++c<<<!===", "identifier:a >>>= identifier:b ++ + identifier:c << < !== ="},
        {"1/=2/3 /*/ never closed", "number:1 /= number:2 / number:3"},
    };
    for (const auto& [source, expected] : cases)
        EXPECT_EQ(tokensOf(source), expected);
}

TEST(Scanner, RefusesTextThatMakesNoToken)
{
    // The index counts characters, not bytes: é takes two bytes, yet ü is reported at 4.
    const ScriptCase cases[] = {
        {"'open", "String literal is not closed."},
        {"'open\\", "String literal is not closed."},
        {"a # b", "Unknown character : \"#\" at index 2."},
        {"'é' ü", "Unknown character : \"ü\" at index 4."},
        {"\f", "Unknown character : \"\f\" at index 0."},
    };
    for (const ScriptCase& row : cases)
        EXPECT_THAT([&] { tokensOf(row.source); }, testing::ThrowsMessage<VMSyntaxError>(row.expected));
}

TEST(Scanner, CountsLinesInsideStringsAndComments)
{
    Scanner scanner("'a\nb' /*\n*/ c d\r\ne");
    scanner.getToken();
    EXPECT_EQ(scanner.getLineNumber(), 2);
    scanner.getToken();
    EXPECT_EQ(scanner.getLineNumber(), 3);
    EXPECT_EQ(scanner.getLine(), "*/ c d\r");
    scanner.rewind();
    EXPECT_EQ(scanner.getLine(), "'a");
}

} // namespace dve::test

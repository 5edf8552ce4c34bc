/*
 * Cuts the source into tokens one at a time by moving _index forward through _source. getToken
 * skips blanks and comments, records where the token starts and lets its first character choose
 * the reader. Each reader consumes its characters with skip, skipWhile or an index step, and takes
 * its text from the part already scanned. Lines are not tracked on the way but worked out from
 * _index when asked for.
 */
#include "scripting/compiler/Scanner.h"

#include "foundation/Strings.h"
#include "scripting/compiler/VMSyntaxError.h"

#include <algorithm>

namespace dve {

namespace {

// Tokens carry views of these entries, so their type does not depend on the source text staying in
// place.
constexpr std::string_view keywords[] = {"break",  "case",      "continue", "default", "delete",     "do",
                                         "else",   "for",       "function", "if",      "instanceof", "new",
                                         "return", "switch",    "this",     "typeof",  "var",        "while",
                                         "with",   "coroutine", "suspend",  "yield",   "loop",       "null"};

// Longest first, so that the first match is the right one.
constexpr std::string_view operatorsAndPunctuators[] = {
    ">>>=", "===", "!==", "<<=", ">>=", ">>>", "/=", "*=", "%=", "^=", "++", "+=", "--", "-=", "&&", "&=",
    "||",   "|=",  "==",  "!=",  "<=",  "<<",  ">=", ">>", "/",  "*",  "%",  "^",  "+",  "-",  "&",  "|",
    "=",    "!",   "<",   ">",   "{",   "}",   "(",  ")",  "[",  "]",  ".",  ";",  ",",  "~",  "?",  ":"};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

bool isWordCharacter(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || c == '$' || c == '_';
}

} // namespace

void Scanner::setSource(std::string source)
{
    _source = std::move(source);
    rewind();
}

std::optional<Token> Scanner::getToken()
{
    skipBlanksAndComments();
    // Both are set before reading, so that a token that throws leaves an empty range at its start.
    _tokenStart = _tokenEnd = _index;
    if (rest().empty())
        return std::nullopt;
    Token token = scanToken();
    _tokenEnd = _index;
    return token;
}

Token Scanner::scanToken()
{
    const char first = rest().front();
    // Digits are word characters too, so this test must come first or "12" would be read as a
    // word.
    if (isDigit(first))
        return scanNumeral();
    if (isWordCharacter(first))
        return scanWord();
    if (first == '"' || first == '\'')
        return scanString();
    return scanOperator();
}

int Scanner::getLineNumber() const
{
    // Counts from the start of the text on each call. The line is the one where scanning stopped,
    // which for a string with line breaks in it is its last.
    return 1 + static_cast<int>(std::ranges::count(scanned(), '\n'));
}

std::string Scanner::getLine() const
{
    const std::size_t start = scanned().rfind('\n') + 1; // 0 on the first line
    // On the last line find gives npos, and substr cuts the oversized count down to what is left.
    return _source.substr(start, _source.find('\n', start) - start);
}

bool Scanner::skip(std::string_view text)
{
    if (!rest().starts_with(text))
        return false;
    _index += text.size();
    return true;
}

void Scanner::skipWhile(bool (*belongs)(char))
{
    while (_index < _source.size() && belongs(_source[_index]))
        ++_index;
}

void Scanner::skipPast(std::string_view end)
{
    const std::size_t found = _source.find(end, _index);
    // Without the end mark everything is consumed, which lets a "//" comment finish on the last
    // line.
    _index = found == std::string::npos ? _source.size() : found + end.size();
}

void Scanner::skipBlanksAndComments()
{
    for (;;) {
        skipWhile(isBlank);
        if (skip("//"))
            skipPast("\n");
        else if (rest().starts_with("/*"))
            skipBlockComment();
        else
            return;
    }
}

void Scanner::skipBlockComment()
{
    if (_source.find("*/", _index + 2) == std::string::npos)
        _openComment = _index;
    _index += 2;
    skipPast("*/");
}

Token Scanner::scanWord()
{
    const std::size_t start = _index;
    skipWhile(isWordCharacter);
    const std::string_view word = scanned().substr(start);

    // Keywords match in any case, so "While" is the keyword "while". An identifier keeps its
    // spelling.
    const std::string lowerCase = toLowerCase(word);
    if (const auto keyword = std::ranges::find(keywords, lowerCase); keyword != std::end(keywords))
        return {*keyword};
    if (lowerCase == "true" || lowerCase == "false")
        return {"bool", lowerCase == "true"};
    if (lowerCase == "undefined")
        return {"undefined", Value()};
    return {"identifier", Name(word)};
}

Token Scanner::scanNumeral()
{
    const std::size_t start = _index;
    // skip has already consumed the prefix by the time the digits are chosen: for "0x1F" it takes
    // "0x" and hexadecimal digits follow.
    skipWhile(skip("0x") || skip("0X") ? isHexDigit : isDigit);
    if (skip("."))
        skipWhile(isDigit);
    return {"number", stringToNumber(scanned().substr(start))};
}

Token Scanner::scanString()
{
    const auto take = [this] {
        if (rest().empty())
            throw VMSyntaxError("String literal is not closed.", "the string is not closed");
        return _source[_index++];
    };

    std::string text;
    const char quote = take();
    for (char c = take(); c != quote; c = take()) {
        // Only "\n" has a meaning of its own; after a backslash any other character stands for
        // itself. An escaped quote does not end the string, since the loop compares only the
        // character taken next.
        if (c == '\\')
            c = skip("n") ? '\n' : take();
        text += c;
    }
    return {"string", std::move(text)};
}

Token Scanner::scanOperator()
{
    for (const std::string_view candidate : operatorsAndPunctuators)
        if (skip(candidate))
            return {candidate};

    // Four bytes hold the longest UTF-8 character. What follows a shorter one is dropped again
    // after decoding.
    const std::string character = encodeUtf8(decodeUtf8(rest().substr(0, 4)).substr(0, 1));
    // The reported index counts UTF-16 units, not bytes: after a single "é", which takes two
    // bytes, it is 1.
    throw VMSyntaxError(
        fmt::format("Unknown character : \"{}\" at index {}.", character, toUtf16(scanned()).size()),
        fmt::format("unknown character \"{}\"", character));
}

} // namespace dve

/*
 * Covers how values convert, compare and print, and how they travel through JSON and XML. Many
 * tests go both ways, writing a value and reading it back, since the two directions must agree on
 * number forms, member order and nesting depth. Others feed in hostile shapes, such as huge
 * indexes, cycles, very long chains and broken UTF-8, and expect an error or a mended result in
 * place of a crash.
 */
#include "foundation/Strings.h"
#include "foundation/markup/Json.h"
#include "foundation/markup/XmlNode.h"
#include "foundation/values/DynamicObject.h"
#include "foundation/values/Numbers.h"

#include <gmock/gmock.h>

namespace dve::test {
namespace {

TEST(Value, NumbersPrintInTheShortestFormThatReadsBack)
{
    // Digits are written out below 1e21 and down to 0.000001; beyond these an exponent appears.
    // Negative zero loses its sign in print, and the way back still holds because -0.0 == 0.
    const std::pair<double, const char*> cases[] = {
        {950, "950"},
        {-0.0, "0"},
        {0.1 + 0.2, "0.30000000000000004"},
        {1e20, "100000000000000000000"},
        {1e21, "1e+21"},
        {1e-6, "0.000001"},
        {-1.5e-7, "-1.5e-7"},
        {12.25, "12.25"},
        {-infinity, "-Infinity"},
    };
    for (const auto& [number, text] : cases) {
        EXPECT_EQ(numberToString(number), text);
        EXPECT_EQ(stringToNumber(text), number);
    }
}

TEST(Value, TextsReadAsNumbersOnlyWhenAllOfThemIsOne)
{
    // Empty text counts as 0 and white space around a number is skipped. A number too large
    // becomes infinity and one too small 0, and neither is an error.
    const std::pair<const char*, double> numbers[] = {
        {"", 0}, {" 12\n", 12}, {"0x1F", 31}, {"+.5", 0.5}, {"5.", 5}, {"1e999", infinity}, {"1e-999", 0}};
    for (const auto& [text, number] : numbers)
        EXPECT_EQ(stringToNumber(text), number) << text;
    // The C function strtod accepts "0x1p3", "inf" and "nan", and stops quietly after the 12 of
    // "12px", so its answer alone would not do here.
    for (const char* text : {"12px", "0x", "-0x1", "0x1p3", "inf", "nan", "--1", ".", "1e", "1 2"})
        EXPECT_TRUE(std::isnan(stringToNumber(text))) << text;
}

TEST(Value, IntegersAreCutAndWrapped)
{
    // The fraction is dropped towards zero, then the rest is taken modulo 2^32: 4294967297 is 2^32
    // + 1 and gives 1, while 2^31 wraps to the lowest int. 1e300 is a multiple of 2^32, hence 0. A
    // plain cast of such doubles would be undefined behaviour.
    const std::pair<double, int> cases[] = {{-3.7, -3},        {notANumber, 0},           {infinity, 0},
                                            {4294967297.0, 1}, {2147483648.0, INT32_MIN}, {1e300, 0}};
    for (const auto& [number, integer] : cases)
        EXPECT_EQ(toInt32(number), integer) << number;
    EXPECT_EQ(toUint32(-1), 4294967295U);
}

TEST(Value, TheThreeEqualitiesDiffer)
{
    // The strict form wants the same type, the loose one converts, and the last compares what is
    // printed. So 1 and "1.0" are equal as numbers but not as text. Null is loosely equal to
    // undefined, yet not to 0. NaN matches itself only by text, and so do two separate points with
    // equal coordinates, since objects compare by identity.
    const struct {
        Value a, b;
        bool strict, loose, text;
    } cases[] = {
        {1, "1", false, true, true},
        {1, "1.0", false, true, false},
        {true, 1, false, true, false},
        {nullptr, {}, false, true, false},
        {nullptr, 0, false, false, false},
        {notANumber, notANumber, false, false, true},
        {"a", std::string("a"), true, true, true},
        {Array::of({1, 2}), "1,2", false, true, true},
        {Point{1, 2}, Point{1, 2}, false, false, true},
    };
    for (const auto& row : cases) {
        SCOPED_TRACE(fmt::format("{} and {}", row.a, row.b));
        EXPECT_EQ(row.a == row.b, row.strict);
        EXPECT_EQ(looselyEquals(row.a, row.b), row.loose);
        EXPECT_EQ(haveSameText(row.a, row.b), row.text);
    }
}

TEST(MemberTable, KeepsInsertionOrderThroughErasures)
{
    MemberTable table;
    for (int key = 0; key < 100; ++key)
        table.set(std::to_string(key), key);
    // Keys 97, 98 and 99 are left. Erasing 98 and setting it again moves it to the end, whereas
    // setting 97, which is still there, changes its value and keeps its place.
    for (int key = 0; key < 97; ++key)
        EXPECT_TRUE(table.erase(std::to_string(key)));
    table.erase("98");
    table.set("98", "again");
    table.set("97", "kept");
    EXPECT_THAT(table.names(), testing::ElementsAre("97", "99", "98"));
    EXPECT_EQ(*table.find("99"), Value(99));
    EXPECT_EQ(table.find("5"), nullptr);
}

TEST(Array, RefusesAHugeIndexAndPrintsACycle)
{
    const auto list = Array::of({1, nullptr});
    EXPECT_THROW(list->setMember("4000000000", 1), RangeError);
    // The list now holds itself as its third element. Printing must notice that and write nothing
    // for it, as it does for null, which leaves "1,,".
    list->setMember("2", list);
    EXPECT_EQ(list->toString(), "1,,");
    // A list that holds itself is never freed by counting, so the test breaks the cycle by hand.
    list->items.clear();
}

TEST(Object, AVeryLongChainIsFreedWithoutOverflowingTheStack)
{
    Value chain = makeRef<DynamicObject>();
    // This watches the innermost object, which goes last. If each array freed its element by a
    // nested destructor call, 100,000 levels would exhaust the stack before reaching it.
    const Weak<Object> last = chain.object();
    for (int link = 0; link < 100'000; ++link)
        chain = Array::of({chain});
    chain = {};
    EXPECT_FALSE(last);
}

TEST(Strings, InvalidUtf8BecomesReplacementCharacters)
{
    EXPECT_EQ(encodeUtf8(decodeUtf8("aé€😀")), "aé€😀");
    // Each bad byte gets its own replacement: two for the overlong C0 80, and two for E2 82, a
    // sequence that ends before its third byte.
    EXPECT_EQ(decodeUtf8("\xC0\x80z\xE2\x82"), U"\uFFFD\uFFFDz\uFFFD\uFFFD");
    EXPECT_EQ(toUtf16("😀").size(), 2U);
}

TEST(XmlNode, AHandleKeepsItsDocumentAndTextsReadBack)
{
    // The handle to the root is a temporary that is gone after this line, so the leaf alone must
    // keep the document alive.
    const XmlNode leaf = XmlNode::parse("<a><b> plain </b></a>").child("b");
    EXPECT_EQ(leaf.text(), "plain");
    leaf.setText(" x ]]> <y> ");
    // Parsing trimmed " plain " above, but spaces set by the program must come back, as must
    // "]]>", which XML does not allow bare in text.
    EXPECT_EQ(XmlNode::parse(leaf.parent().toXmlString()).child("b").text(), " x ]]> <y> ");
    // This replaces the parent's children, the leaf among them. Its handle must still be readable
    // afterwards.
    leaf.parent().setText("gone");
    EXPECT_EQ(leaf.name(), "b");
}

TEST(Markup, MalformedAndAbsurdlyDeepDocumentsAreRefused)
{
    std::string deepXml;
    for (int level = 0; level < 1000; ++level)
        deepXml = "<a>" + deepXml + "</a>";
    for (const std::string& text : {std::string(), std::string("<a><b></a>"), deepXml})
        EXPECT_THROW(XmlNode::parse(text), FormatError);
    std::string deepObjects;
    // Depth is tried with objects as well as lists, closed and unclosed, because a parser that
    // recurses for each level would run out of stack on them.
    for (int level = 0; level < 100'000; ++level)
        deepObjects += "{\"a\":";
    deepObjects += "1" + std::string(100'000, '}');
    const std::string deepLists = std::string(100'000, '[') + std::string(100'000, ']');
    for (const std::string& text :
         {std::string("{\"a\":"), std::string(100'000, '['), deepLists, deepObjects})
        EXPECT_THROW(parseJson(text), FormatError);
}

TEST(Json, ReadsBackAsDeepAsItWritesAndNoDeeper)
{
    Value deepest = 1;
    // 256 lists around a number is the deepest nesting that both directions accept. One more is
    // refused by the writer too, so that it cannot produce text that the reader would reject.
    for (int level = 0; level < 256; ++level)
        deepest = Array::of({deepest});
    Value read = parseJson(toJson(deepest));
    for (int level = 0; level < 256; ++level)
        read = read.as<Array>()->at(0);
    EXPECT_EQ(read, Value(1));

    EXPECT_THROW(toJson(Array::of({deepest})), FormatError);
    EXPECT_THROW(parseJson(std::string(257, '[') + "1" + std::string(257, ']')), FormatError);
}

TEST(Json, KeepsMemberOrderBothWays)
{
    const Value value =
        parseJson(toJson(DynamicObject::of({{"z", Array::of({1.5, "t", true})}, {"a", nullptr}})));
    EXPECT_THAT(value.object()->memberNames(), testing::ElementsAre("z", "a"));
    EXPECT_EQ(value.object()->getMember("z").toString(), "1.5,t,true");
}

/// Stores and peers read what was written before, so the form stays as it is: members in their order, the
/// numbers as a browser's JSON.stringify writes them, whole ones as digits below 1e21, and text that is not
/// UTF-8 mended rather than refused.
TEST(Json, WritesTheFormThatStoresHold)
{
    // JSON has no form for NAN or undefined, so both end as null. The whole numbers past the range
    // of an int check that none of them wraps or gains an exponent.
    const Value value = DynamicObject::of({
        {"z", Array::of({950, -0.0, 0.1 + 0.2, 1e21, -1.5e-7, 2147483648.0, 3e9, 9007199254740992.0, 1e20,
                         0.000001, NAN, Value()})},
        {"a", DynamicObject::of({{"text", "say \"hi\"\\\n\x01 \u00E9"}, {"none", nullptr}})},
        {"empty", DynamicObject::of({{"list", Array::of({})}, {"object", DynamicObject::of({})}})},
        {"yes", true},
    });
    EXPECT_EQ(toJson(value), R"({
  "z": [
    950,
    0,
    0.30000000000000004,
    1e+21,
    -1.5e-7,
    2147483648,
    3000000000,
    9007199254740992,
    100000000000000000000,
    0.000001,
    null,
    null
  ],
  "a": {
    "text": "say \"hi\"\\\n\u0001 é",
    "none": null
  },
  "empty": {
    "list": [],
    "object": {}
  },
  "yes": true
})");
    // The lone byte FF becomes U+FFFD, which is EF BF BD in UTF-8.
    EXPECT_EQ(toJson("\xFF"), "\"\xEF\xBF\xBD\"");
    EXPECT_EQ(toJson(value, JsonLayout::OneLine).substr(0, 20), R"({"z":[950,0,0.300000)");
}

/// As a browser reads it: a store or a server may hold a number that a double cannot.
TEST(Json, ReadsANumberPastTheRangeOfADoubleAsInfinity)
{
    // Numbers inside strings and member names look the same but must stay text, also after an
    // escaped quote as in "a\"".
    const Value read = parseJson(R"([1e400, -1E+5000, 1e-400, "1e5000", 123456789012345678901234567890, 0.1,
                                     {"1e5000": 2.5e99999, "a\"": [1e5000]}])");
    const Array& items = *read.as<Array>();
    EXPECT_EQ(items.at(0), Value(infinity));
    EXPECT_EQ(items.at(1), Value(-infinity));
    EXPECT_EQ(items.at(2), Value(0));
    EXPECT_EQ(items.at(3), Value("1e5000"));
    EXPECT_EQ(items.at(4), Value(123456789012345678901234567890.0));
    EXPECT_EQ(items.at(5), Value(0.1));
    // Infinity can be read but not written: it goes out as null, so such a number does not survive
    // a round trip.
    EXPECT_EQ(toJson(items.at(6), JsonLayout::OneLine), R"({"1e5000":null,"a\"":[null]})");
    // What follows such a number is read as after any other, and so are the forms that JSON has no room for.
    for (const char* text :
         {"[1e5000, }", "[1e5000", "1e5000 1", "[1e50000000000000000000000]x", "[1e5000.3]", "[1e5000-5]",
          "{\"a\":1e5000e}", "[01e5000]", "[-01e5000]", "[1.e5000]", "[1e5000e5]"})
        EXPECT_THROW(parseJson(text), FormatError) << text;
}

/// In the program's words, where the text goes wrong: by line and column, counted from one, also past a
/// number that a double does not hold.
TEST(Json, NamesTheLineAndColumnWhereTheTextIsMalformed)
{
    // The column is that of the first character that does not fit, not of the token's start. In
    // the second row the line is two spaces, "a", a colon, a space and tru, which fill columns 1
    // to 10, so the brace at 11 is named. In the last row the emoji takes four bytes but one
    // column, which puts the 2 at column 9.
    const std::pair<const char*, const char*> rows[] = {
        {R"({"BestScore": 1, "Name": "Ada",})",
         "in line 1, column 32: unexpected '}'; expected string literal."},
        {"{\"Best\": 1,\n  \"a\": tru}", "in line 2, column 11: invalid literal."},
        {"[1e5000, ]", "in line 1, column 10: unexpected ']'; expected '[', '{', or a literal."},
        {"[1e5000.3]", "in line 1, column 8: invalid literal; expected ']'."},
        {"\n\n", "in line 3, column 1: unexpected end of input; expected '[', '{', or a literal."},
        // A literal cut at the end of its line goes wrong there, not on the next.
        {"{\"a\": 1,\n \"b\": 2,\n \"Note\": tru\n}", "in line 3, column 13: invalid literal."},
        // A column is a character, of however many bytes.
        {"{\"a\": \"\u00e9\" x}", "in line 1, column 11: invalid literal; expected '}'."},
        {"{\"a\": \"\u00e9\u20ac\",\n\"\U0001F600\": [1 2]}",
         "in line 2, column 9: unexpected number literal; expected ']'."},
    };
    for (const auto& [text, where] : rows) {
        try {
            parseJson(text);
            // Without this, a text that parsed without an error would pass unnoticed.
            ADD_FAILURE() << text;
        } catch (const FormatError& error) {
            EXPECT_EQ(error.what(), "Malformed JSON " + std::string(where)) << text;
        }
    }
}

/// A reader that writes back what it did not change finds each member's text as the file has it.
TEST(Json, GivesTheTextOfEachMemberAsItStands)
{
    // The keys are the unescaped names, the texts are the raw source without the space around
    // them, and nested members are not listed. Of the two "Id" members the first gives the place
    // and the last gives the text, "-0.0".
    JsonMemberTexts texts;
    const Value read =
        parseJson("\xEF\xBB\xBF {\"Id\" :76561198000000001 ,\n\"a\\\"b\":\t[1, \"]}\\\"\", {}] ,"
                  "\"Id\": -0.0, \"o\": {\"x\": {\"y\": \"}\"}},\"t\":true\r\n}\n",
                  texts);
    EXPECT_THAT(read.object()->memberNames(), testing::ElementsAre("Id", "a\"b", "o", "t"));
    EXPECT_EQ(texts, (JsonMemberTexts{{Name("Id"), "-0.0"},
                                      {Name("a\"b"), R"([1, "]}\"", {}])"},
                                      {Name("o"), R"({"x": {"y": "}"}})"},
                                      {Name("t"), "true"}}));
    for (const char* text : {"[1, 2]", "7", "{}"}) {
        // Something is left in the table on purpose: a document without members must clear it, not
        // just add nothing.
        texts = {{Name("left"), "over"}};
        parseJson(text, texts);
        EXPECT_TRUE(texts.empty()) << text;
    }

    // The writer gives them back as they are, and writes the others itself.
    const auto object =
        DynamicObject::of({{"Id", 7.6561198e16}, {"Best", 3e9}, {"o", DynamicObject::of({})}});
    EXPECT_EQ(toJson(object, {{Name("Id"), "76561198000000001"}, {Name("o"), "{ }"}}),
              "{\n  \"Id\": 76561198000000001,\n  \"Best\": 3000000000,\n  \"o\": { }\n}");
    EXPECT_EQ(toJson(object, {{Name("Id"), "76561198000000001"}}, JsonLayout::OneLine),
              R"({"Id":76561198000000001,"Best":3000000000,"o":{}})");
}

TEST(Json, ALargeObjectReadsBackAsItWasWritten)
{
    const Ref<DynamicObject> object = makeRef<DynamicObject>();
    // The keys go in from high to low, so a reader that sorted them would fail the comparison of
    // names. Every seventh value is text, to mix the types: key7 is "seven", while 40000 leaves 2
    // and stays a number.
    for (int index = 40'000; index > 0; --index)
        object->members().set(Name(fmt::format("key{}", index)),
                              index % 7 == 0 ? Value("seven") : Value(index));
    const std::string written = toJson(object);
    const Value read = parseJson(written);
    const std::vector<Name> names = read.object()->memberNames();
    ASSERT_EQ(names, object->memberNames());
    EXPECT_EQ(read.object()->getMember("key7"), Value("seven"));
    EXPECT_EQ(read.object()->getMember("key40000"), Value(40'000));
    EXPECT_EQ(toJson(read), written);
}

} // namespace
} // namespace dve::test

/*
 * Checks how a script text held by a reference is compiled, shared, evaluated and reported when it
 * fails. Construction or setExpression compiles the text, value() runs it with the reference's
 * Self, and eval runs a text handed to it. State also lives outside the references: equal texts
 * share one cached entry, an assigned name such as n can be read by a later reference, and
 * run-time faults are remembered by the place where they are written. Several tests therefore
 * depend on the order in which they make references, entities and globals.
 */
#include "engine/scripting/ExpressionReference.h"

#include "engine/components/DataComponent.h"
#include "engine/scripting/ExpressionEnvironment.h"
#include "engine/serialization/Serializer.h"
#include "platform/stage/DeviceInfo.h"
#include "scripting/compiler/VMSyntaxError.h"
#include "support/EngineTest.h"

#include <set>

namespace dve::test {

class ExpressionReferenceTest : public EngineTest {
protected:
    // Compiling happens in here, so a malformed text throws from this helper before value() is
    // reached, except in the editor mode that the last test turns on.
    static Ref<ExpressionReference> expression(const Value& text, const Value& self = nullptr)
    {
        return makeRef<ExpressionReference>(text, self);
    }

    // For the name Bird the score is read as Entity.Bird.Data.score, or as Self.Data.score when
    // the entity is the self. A caller may drop the returned Ref, since the entity can still be
    // found by its name.
    static Ref<IEntity> entityWithScore(Text name, int score)
    {
        Ref<IEntity> entity = newEntity(std::move(name));
        addComponent<DataComponent>(entity, "Data")->setMember("score", score);
        return entity;
    }
};

TEST_F(ExpressionReferenceTest, BuiltInFunctions)
{
    // At 254 dots per inch a millimetre is 10 pixels, so mmToPixels(3) gives 30. A quarter inch is
    // 63.5 pixels, and the expected 64 shows that the result is rounded.
    DeviceInfo::instance().screenDpi = 254;
    // One text packs several calls into an array, whose string form joins the results with commas.
    // Integer results are held to 32 bits: abs(-2147483648) has no positive counterpart and stays
    // negative, and floor(4294967297) wraps to 1. floor(-1.5) drops the fraction and gives -1, not
    // -2.
    const std::pair<const char*, const char*> cases[] = {
        {"[abs(-2.7), abs(-2147483648), floor(-1.5), floor(2.9), floor(4294967297)]", "2,-2147483648,-1,2,1"},
        {"[round(2.5), round(-2.5), ceil(-1.5), sqrt(9), pow(2, 10), pow(1, 0 / 0)]", "3,-2,-1,3,1024,NaN"},
        {"[max(), min(3, '2', 4), max(1, 0 / 0, 2), min(0 / 0, 1), 1 / min(0, -0)]",
         "-Infinity,2,NaN,NaN,-Infinity"},
        {"[cos(PI), log(E), atan2(1, 0) / PI, SQRT1_2, typeof Math]",
         "-1,1,0.5,0.7071067811865476,undefined"},
        {"setPoint( Game.Screen.width + 150 ,  -100 )", "(x=2070, y=-100)"},
        {"setRectangle(1, 2, 3, 4) instanceof Rectangle", "true"},
        {"[magnitude(3, 4), magnitudeOfPoint(new Point(5, 12)), distance(1, 1, 4, 5)]", "5,13,5"},
        {"[distanceOfPoint(p = setPoint(1, 3), q = setPoint(1, 1)), rotationOfAngle(p, q)]", "2,90"},
        {"[clampToRange(7, 0, 5), clampToRange(1, 9, 5), clampToRange('x', 0, 5)]", "5,9,NaN"},
        {"[percentOfRange(3, 2, 6), percentOfRange(3, 2, 6, false), valueOfRangePercent(25, 2, 6)]",
         "0.25,25,3"},
        {"[roundTo(1.25), roundTo(1250, -2), roundTo(123456, -5), roundTo(1 / 3, 12)]",
         "1.3,1300,100000,0.333333333333"},
        {"[inchesToPixels(0.25), mmToPixels(3), DVE.started]", "64,30,true"},
    };
    for (const auto& [text, expected] : cases)
        EXPECT_EQ(expression(text)->value().toString(), expected) << text;

    // Too few arguments, too many, an object that merely has x and y, and null must all be refused
    // instead of being converted.
    for (const char* text :
         {"setPoint(1)", "abs(1, 2)", "magnitudeOfPoint({x: 1, y: 1})", "magnitudeOfPoint(null)"})
        EXPECT_THROW(expression("")->eval(text), Error) << text;
}

TEST_F(ExpressionReferenceTest, RandomRangeIncludesBothLimits)
{
    const auto draws = [](const char* text) {
        std::set<double> seen;
        // With four equally likely results, the chance that 200 draws miss one of them is about 4
        // * 0.75^200, too small to make the test fail by luck.
        for (int draw = 0; draw < 200; ++draw)
            seen.insert(expression(text)->value().toNumber());
        return seen;
    };
    EXPECT_THAT(draws("randomRange(1, 4)"), testing::ElementsAre(1, 2, 3, 4));
    // Reversed limits are not swapped. The draw goes down from 5 over a span of 1 - 5 + 1 = -3,
    // which leaves three results, so 1 and 2 do not come up.
    EXPECT_THAT(draws("randomRange(5, 1)"), testing::ElementsAre(3, 4, 5));
}

TEST_F(ExpressionReferenceTest, SuppliesTheZeroOfAFractionOutsideStringLiterals)
{
    EXPECT_EQ(expression(".5 + .25")->value(), Value(0.75));
    // The points inside both literals stay as they are, even after the escaped quote, and the
    // apostrophe in the comment must not open a string. Only the bare .5 becomes 0.5, which is
    // then joined to the two literals.
    EXPECT_EQ(expression(R"(' .a\' .' + /* it's */ .5 + " .")")->value(), Value(" .a' .0.5 ."));
    // The zero is supplied at the start of the text or after a blank. After a bracket or an
    // operator the point stays bare and is a syntax error.
    EXPECT_THROW(expression("(.5)"), VMSyntaxError);
    EXPECT_THROW(expression("1+.5"), VMSyntaxError);
}

TEST_F(ExpressionReferenceTest, ASyntaxErrorQuotesTheTextAsWrittenAndSaysWhereInIt)
{
    // Characters count from 1, and after a rewritten fraction as they were written.
    const std::pair<const char*, const char*> cases[] = {
        {"1+.5", R"-(Syntax error in "1+.5" at character 3 ("."): unexpected token)-"},
        {".5 + .5 )", R"-(Syntax error in ".5 + .5 )" at character 9 (")"): unexpected token)-"},
        {"Self .Spatial", R"-(Syntax error in "Self .Spatial" at character 6 ("."): unexpected token)-"},
        {"Self.Loop",
         R"-(Syntax error in "Self.Loop" at character 6 ("Loop"): a keyword cannot name a property after ".": write the name in brackets and quotes)-"},
        {"a.5", R"-(Syntax error in "a.5" at character 3 ("5"): a property's name must follow ".")-"},
        {"1; } x +* y )))", R"-(Syntax error in "1; } x +* y )))" at character 4 ("}"): it closes nothing)-"},
        {"1 = 2",
         R"-(Syntax error in "1 = 2" at character 3 ("="): only a variable or a property can be assigned to)-"},
        {"f() += 2",
         R"-(Syntax error in "f() += 2" at character 5 ("+="): only a variable or a property can be assigned to)-"},
        {"1 # x", R"-(Syntax error in "1 # x" at character 3: unknown character "#")-"},
        {"'é' ü", R"-(Syntax error in "'é' ü" at character 5: unknown character "ü")-"},
        {"1 + 'open", R"-(Syntax error in "1 + 'open" at character 5: the string is not closed)-"},
        {"(", R"-(Syntax error in "(" at its end: unexpected token)-"},
        {"1 2", R"-(Syntax error in "1 2" at character 3 ("2"): unexpected token)-"},
        {"f(1;", R"-(Syntax error in "f(1;" at character 4 (";"): ")" is missing)-"},
        {"1 /* open", R"-(Syntax error in "1 /* open" at character 3: the comment is not closed)-"},
        {".5 +\n /* a */ 2 /* b",
         "Syntax error in \".5 +\n /* a */ 2 /* b\" at line 2, character 12: the comment "
         "is not closed"},
        {"(1 /* open", R"-(Syntax error in "(1 /* open" at character 4: the comment is not closed)-"},
        {"1 2 /* open", R"-(Syntax error in "1 2 /* open" at character 3 ("2"): unexpected token)-"},
        {"5++ + 1",
         R"-(Syntax error in "5++ + 1" at character 2 ("++"): ++ and -- change only a variable or a property)-"},
        {"1 +\n\t* 2", "Syntax error in \"1 +\n\t* 2\" at line 2, character 2 (\"*\"): unexpected token"},
    };
    // Constructing the reference is enough to throw; no value is read.
    for (const auto& [text, message] : cases)
        EXPECT_THAT([&] { expression(text); }, testing::ThrowsMessage<VMSyntaxError>(message)) << text;
}

TEST_F(ExpressionReferenceTest, ATextMayEndInAComment)
{
    for (const char* text : {"1 // note", "1; // note;", "1 /* a */ // b\n", "1 /* note */"})
        EXPECT_EQ(expression(text)->value(), Value(1)) << text;
}

TEST_F(ExpressionReferenceTest, ATextThatFailedToCompileFailsAgainAndTheEmptyTextDetaches)
{
    // The text counts its own runs in n, so the later checks can tell whether it ran again.
    const auto reference = expression("n = (n || 0) + 1");
    EXPECT_THROW(reference->setExpression("1 +"), VMSyntaxError);
    // The same bad text must fail a second time, not pass as a text that is already set. The
    // program from before stays in place, so the next read is its first run and gives 1.
    EXPECT_THROW(reference->setExpression("1 +"), VMSyntaxError);
    EXPECT_EQ(reference->value(), Value(1));

    reference->setExpression("");
    // With the program detached this read runs nothing, which is why n is still 1 below.
    reference->value();
    EXPECT_EQ(expression("n;")->value(), Value(1));
    EXPECT_EQ(expression("")->value(), Value());
    EXPECT_EQ(expression(nullptr)->value(), Value(nullptr));
}

TEST_F(ExpressionReferenceTest, EqualTextsShareAnEntryThatOutlivesThem)
{
    // The lookup key is the text after its zero is supplied, so .5 and 0.5 meet in one entry with
    // a count of 2.
    const auto first = expression(".5");
    const auto second = expression("0.5");
    const ExpressionByteCode* entry = ExpressionEnvironment::instance().findCachedExpressionCode("0.5");
    ASSERT_TRUE(entry);
    EXPECT_EQ(entry->referenceCount, 2);

    first->destroy();
    // The second destroy must not release the entry again, or the count would reach 0 while the
    // other reference still uses it.
    first->destroy();
    EXPECT_EQ(second->value(), Value(0.5));
    second->destroy();
    // The entry stays in the cache at a count of 0, so this pointer can still be read.
    EXPECT_EQ(entry->referenceCount, 0);

    // A destroyed reference ignores a new text and a new self: it takes no hold on the entry and
    // gives null.
    second->setExpression("0.5");
    second->setSelfContext("Self");
    EXPECT_EQ(second->value(), Value(nullptr));
    EXPECT_EQ(entry->referenceCount, 0);
}

TEST_F(ExpressionReferenceTest, TheFirstReferenceFixesTheGlobalsButNotTheEntities)
{
    DVE::GLOBAL_DYNAMIC_OBJECT().setMember("Early", 1);
    // Early is set before this first reference and is seen. Late is set after it and stays
    // undefined, whereas Entity.Bird is looked up when the text runs and so finds an entity made
    // later.
    const auto reference = expression("[Early, typeof Late, Entity.Bird.Data.score]");
    DVE::GLOBAL_DYNAMIC_OBJECT().setMember("Late", 2);
    entityWithScore("Bird", 3);
    EXPECT_EQ(reference->value().toString(), "1,undefined,3");
}

TEST_F(ExpressionReferenceTest, RulesReadWithTheFirstSelfAndGetNullForEveryKindOfNothing)
{
    const auto bird = entityWithScore("Bird", 1);
    const auto reference = expression("Self.Data.score");
    EXPECT_EQ(ExpressionReference::getExpressionValue(reference, bird.get()), Value(1));
    // The reference keeps the bird as its self from the first call, so the score is 1 and not the
    // 2 of the entity passed here.
    EXPECT_EQ(ExpressionReference::getExpressionValue(reference, entityWithScore("Yeti", 2).get()), Value(1));

    EXPECT_EQ(ExpressionReference::getExpressionValue(nullptr, bird.get()), Value());
    // An unknown name, the words null and undefined as strings, and an array that reads as null
    // all become null here. A missing reference gives Value() instead.
    for (const char* text : {"", "unbound", "'null'", "'undefined'", "['null']"})
        EXPECT_EQ(ExpressionReference::getExpressionValue(expression(text), bird.get()), Value(nullptr))
            << text;
}

TEST_F(ExpressionReferenceTest, EvalWithAHolderLeavesItsOwnSelfAlone)
{
    const auto reference = expression("", "own");
    // The holder's Self takes precedence over the self passed beside it, so seen becomes "held".
    // The reference's own self is still "own" afterwards.
    reference->eval("seen = Self", "ignored", DynamicObject::of({{"Self", "held"}}).get());
    EXPECT_EQ(expression("seen")->value(), Value("held"));
    EXPECT_EQ(reference->value(), Value("own"));
    EXPECT_EQ(reference->eval("Self", "given")->value(), Value("given"));
}

TEST_F(ExpressionReferenceTest, ARunTimeErrorOfATextThatNoFileHoldsGoesOnAsItIsAtEachRead)
{
    const auto bird = entityWithScore("Bird", 1);
    const auto reference = expression("Entity.Bird.Data.score");
    EXPECT_EQ(reference->value(), Value(1));
    bird->destroy();
    // The error is thrown anew at each read and does not stick to the reference, which recovers
    // once another Bird exists.
    for (int read = 0; read < 2; ++read)
        EXPECT_THAT([&] { reference->value(); },
                    testing::ThrowsMessage<TypeError>("Cannot access property Data of undefined."));
    entityWithScore("Bird", 2);
    EXPECT_EQ(reference->value(), Value(2));
}

TEST_F(ExpressionReferenceTest, ARunTimeErrorOfAFileIsNamedWhereItIsWrittenOnceForEachCauseInBothBuilds)
{
    const XmlNode level =
        XmlNode::parse("<things>\n<entity name='Owl'><component name='D'>\n"
                       "<at>Self.Nope.x</at><near>.5 + Self.Nope.y</near></component></entity>"
                       "</things>");
    level.setOrigin("/mods/level.dvelevel");
    const XmlNode component = level.child("entity").child("component");
    // Each entity made from a template reads the same place.
    const auto readFrom = [](const XmlNode& element) {
        const auto reference = expression("", DynamicObject::of({{"n", 1}}));
        reference->deserialize(element);
        return reference;
    };
    const auto first = readFrom(component.child("at"));
    const auto second = readFrom(component.child("at"));
    const char* fault = R"(Run-time error in "Self.Nope.x": Cannot access property x of undefined.)";
    // Two references read twice fail four times, yet one report is expected, because they share
    // place and cause.
    for (int read = 0; read < 2; ++read) {
        EXPECT_THAT([&] { first->value(); }, testing::ThrowsMessage<ReportedError>(fault));
        EXPECT_THROW(second->value(), ReportedError);
    }
    expectProblems(std::string("/mods/level.dvelevel, line 3, entity Owl: ") + fault);

    // A shipping build throws the same errors. The fault of "at" was reported above and is not
    // repeated, so the single new report is that of "near".
    DVE::IS_SHIPPING_BUILD = true;
    const auto shipped = readFrom(component.child("at"));
    const auto other = readFrom(component.child("near"));
    for (int read = 0; read < 2; ++read) {
        EXPECT_THROW(shipped->value(), ReportedError);
        EXPECT_THROW(other->value(), ReportedError);
    }
    // Quoted as written, without the 0 that it gained.
    expectProblems(R"(/mods/level.dvelevel, line 3, entity Owl: Run-time error in ".5 + Self.Nope.y": )");

    // A cause that changes at every run is said for the first runs only.
    const auto counter = readFrom(XmlNode::parse("<at>n = (n || 0) + 1; Self.Nope['x' + n]</at>"));
    // The loop runs once more than the limit. Each run raises n and so changes the message, and of
    // the four errors thrown the last, for x4, is not reported.
    for (int read = 0; read <= Serializer::runFaultsPerPlace; ++read)
        EXPECT_THROW(counter->value(), ReportedError);
    expectProblems("Cannot access property x1 of undefined.", "Cannot access property x2 of undefined.",
                   "Cannot access property x3 of undefined.");

    // One that fails within another is said where it is written, and the other has nothing to add.
    const auto outer = readFrom(XmlNode::parse("<at>Self.inner.value</at>"));
    outer->setSelfContext(DynamicObject::of({{"inner", first}}));
    EXPECT_THAT([&] { outer->value(); }, testing::ThrowsMessage<ReportedError>(fault));
}

TEST_F(ExpressionReferenceTest, OneEvaluationMayStartAnotherOfTheSameText)
{
    // The outer run starts with 10, reads the inner value 1 + 0 + 1 = 2, and ends at 10 + 2 + 10 =
    // 22. Sharing Self or returnVal between the two runs would spoil that sum.
    const char* text = "Self.n; returnVal += (Self.inner ? Self.inner.value : 0) + Self.n";
    const auto inner = expression(text, DynamicObject::of({{"n", 1}}));
    EXPECT_EQ(expression(text, DynamicObject::of({{"n", 10}, {"inner", inner}}))->value(), Value(22));

    // The first statement sets the result and a later one does not replace it, even when it
    // evaluates another reference. A text that yields gives Value(), neither 5 nor 6.
    EXPECT_EQ(expression("5; Self.value", inner)->value(), Value(5));
    EXPECT_EQ(expression("5; yield; returnVal = 6")->value(), Value());
}

TEST_F(ExpressionReferenceTest, ReadsBackFromXml)
{
    // The text contains ]]>, which would end a CDATA section early, as well as < and &. It is also
    // valid script: [[1]] indexed by [[0]] is [1], and [1] > 0 is true.
    const char* text = "[[1]][[0]]>0 && 1 < 2";
    const XmlNode element = XmlNode::parse("<field/>");
    expression(text)->serialize(element);
    EXPECT_THAT(element.toXmlString(), testing::HasSubstr("<![CDATA["));

    const auto copy = expression("");
    EXPECT_EQ(copy->deserialize(XmlNode::parse(element.toXmlString())), Value(copy));
    EXPECT_EQ(copy->expression(), text);
    EXPECT_EQ(copy->value(), Value(true));
}

TEST_F(ExpressionReferenceTest, TheEditorCompilesAndEvaluatesNothing)
{
    // This has to be compiled before the editor flag is set, to show that even a compiled text
    // gives Value() there.
    const auto compiled = expression("1");
    DVE::IN_EDITOR = true;
    // The malformed text does not throw in the editor, though it still gains its zero.
    EXPECT_EQ(expression("1 + .5 +")->expression(), "1 + 0.5 +");
    EXPECT_EQ(compiled->value(), Value());
}

} // namespace dve::test

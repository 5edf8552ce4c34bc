/*
 * Checks how a property condition picks the value it tests and how its operands judge that value.
 * A single condition is owned by a subject whose Data has a limit of 7; holds() writes operand and
 * comparand into it and evaluates at once, so nothing but the tested path carries over between
 * questions.
 */
#include "support/RulesTest.h"
#include "vos/PropertyConditionData.h"

namespace dve::test {
namespace {

using namespace markup;

class PropertyConditionTest : public RulesTest {
protected:
    PropertyConditionTest()
    {
        buildSubject("", typed("limit", "Number", "7"));
        condition->setOwner(subject.get());
        condition->toProperty->setProperty("@Data.x");
    }

    bool holds(Name operand, Text comparand = {})
    {
        condition->setConditionalOperand(operand);
        condition->valueProperty->setProperty(std::move(comparand));
        return condition->evaluate();
    }

    Ref<PropertyConditionData> condition = makeRef<PropertyConditionData>();
};

TEST_F(PropertyConditionTest, OperandsCompareTextsNumbersOrTruth)
{
    // "=" compares texts, so 1.5 differs from "1.50", while ">=" compares numbers, where the two
    // are equal. A text that is no number fails either way: "Hurt" is neither > nor <= "0". The
    // text "false" passes as true and as false, but "0" does not pass as false. An unknown operand
    // such as "==" fails.
    const std::tuple<Value, const char*, Text, bool> cases[] = {
        {1, "=", "1", true},         {1.5, "=", "1.50", false},       {1.5, ">=", "1.50", true},
        {1.5, "<=", "1.50", true},   {"1.50", "=", "1.50", true},     {-0.0, "=", "0", true},
        {0, "=", "", false},         {notANumber, "=", "NaN", true},  {notANumber, "=", "Riding", false},
        {true, "=", "true", true},   {true, "=", "1", false},         {"Hurt", "!=", "Riding", true},
        {"Hurt", ">", "0", false},   {"Hurt", "<=", "0", false},      {"10", ">", "9", true},
        {-100, "<", "-100", false},  {"7", "=", "@Data.limit", true}, {8, ">", "#Subject.Data.limit", true},
        {0, "=", nullptr, false},    {0, "!=", nullptr, true},        {nullptr, "=", nullptr, true},
        {"false", "true", "", true}, {"false", "false", "", true},    {"0", "false", "", false},
        {0, "false", "", true},      {0, "isset", "", true},          {nullptr, "isnotset", "", true},
        {1, "==", "1", false}};
    for (const auto& [tested, operand, comparand, expected] : cases) {
        set("@Data.x", tested);
        EXPECT_EQ(holds(operand, comparand), expected) << tested << operand << comparand.str();
    }
}

TEST_F(PropertyConditionTest, AKeyThatADataComponentLacksIsUnsetButTheComponentIsSet)
{
    condition->toProperty->setProperty("@Data.absent");
    EXPECT_FALSE(holds("isset"));
    EXPECT_TRUE(holds("isnotset"));
    EXPECT_FALSE(holds("true"));
    condition->toProperty->setProperty("@Data");
    EXPECT_TRUE(holds("isset"));
}

TEST_F(PropertyConditionTest, AMarkAnywhereMakesTheComparandAPath)
{
    set("@Data.x", "a@b");
    // Both texts are equal, but the @ turns the comparand into a path, which is reported and
    // matches nothing.
    EXPECT_FALSE(holds("=", "a@b"));
    expectProblems("doesn't start with");
}

TEST_F(PropertyConditionTest, TheInputTypeChoosesWhatIsTested)
{
    condition->toExpProperty->setExpression("Self.Data.limit * 2");
    condition->inputType = PropertyConditionData::EXPRESSION_TYPE;
    EXPECT_TRUE(holds("=", "14"));
    condition->inputType = "Other";
    // An unknown input type leaves nothing to test, so even "!=" fails.
    EXPECT_FALSE(holds("!=", "14"));
    EXPECT_TRUE(holds("isnotset"));
    condition->destroy();
    // The operand is still "isnotset", which held a moment ago, so this false comes from the
    // destruction.
    EXPECT_FALSE(condition->evaluate());
}

} // namespace
} // namespace dve::test

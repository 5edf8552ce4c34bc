/*
 * Builds small entities from markup and records what their actions go through. The probe actions
 * write to one trace held by the runtime, which the fixture empties each time it reads it. A test
 * builds a subject, runs ticks or fires its event, and compares the trace as a string.
 */
#include "support/RulesTest.h"

#include "foundation/reflection/ClassRegistry.h"
#include "triggers/actions/BaseAction.h"

namespace dve::test {

using namespace markup;

namespace {

struct Trace {
    std::vector<std::string> notes;
};

// The flag picks both the name used in markup and the action type, so the two kinds leave the same
// notes and differ only in how they are scheduled.
template <bool Persistent>
class Probe final : public BaseAction {
public:
    static void describe(ClassBuilder<Probe>& type)
    {
        type.named(Persistent ? "PersistentProbe" : "Probe").template extends<BaseAction>();
    }
    const Class& objectClass() const override { return classOf<Probe>(); }

    Probe() : BaseAction(Persistent ? ActionType::PERSISTANT : ActionType::ONETIME) {}

    Value execute() override
    {
        EXPECT_TRUE(entity()) << label().str() << " runs without an entity";
        note("");
        return label();
    }
    void stop() override { note("-"); }
    void destroy() override
    {
        // Noted first, while the label is still untouched by the base class's clean-up.
        note("~");
        BaseAction::destroy();
    }

private:
    void note(const char* mark) const { Runtime::get<Trace>().notes.push_back(mark + label().str()); }
};

class SelfDestruction final : public BaseAction {
    DVE_CLASS(SelfDestruction)

public:
    Value execute() override
    {
        entity()->destroy();
        return {};
    }
};

void SelfDestruction::describe(ClassBuilder<SelfDestruction>& type)
{
    type.named("SelfDestruction").extends<BaseAction>();
}

} // namespace

RulesTest::RulesTest(Configuration configuration) : EngineTest(configuration)
{
    // Has to precede any build whose markup names these types.
    Runtime::get<ClassRegistry>().add<Probe<false>, Probe<true>, SelfDestruction>();
}

std::string RulesTest::probe(std::string_view name)
{
    return item("Probe", field("label", name));
}

std::string RulesTest::persistentProbe(std::string_view name)
{
    return item("PersistentProbe", field("label", name));
}

std::string RulesTest::selfDestruction()
{
    return item("SelfDestruction");
}

std::string RulesTest::takeTrace()
{
    // Leaves an empty list behind, so a second call straight after gives "". A probe "a" that ran
    // and was then stopped gives "a -a".
    return fmt::format("{}", fmt::join(std::exchange(Runtime::get<Trace>().notes, {}), " "));
}

std::string RulesTest::traceOfTicks(int count)
{
    ticks(count);
    return takeTrace();
}

void RulesTest::buildSubject(std::string_view components, std::string_view moreData)
{
    if (subject)
        subject->destroy();
    // Drops what destroying the previous subject noted, such as "~a", so that the trace starts
    // with the new one.
    takeTrace();
    const std::string data = typed("on", "int", "0") + typed("x", "Number", "0") + std::string(moreData);
    subject = build(entity("Subject", component("DataComponent", "Data", data) + std::string(components)));
    // A failed assertion returns from this function only; the calling test goes on unless it
    // checks for it.
    ASSERT_TRUE(subject) << testing::PrintToString(takeProblems());
}

void RulesTest::buildSwitchedRule(std::string_view actions, std::string_view otherwise)
{
    // `on` starts at 0, so the condition does not hold until `switchOn` sets it to 1.
    buildSubject(rule(when("@Data.on", "=", "1"), actions, otherwise));
}

void RulesTest::buildTrigger(std::string_view actions, std::string_view moreData)
{
    buildSubject(trigger("fire", actions), moreData);
}

} // namespace dve::test

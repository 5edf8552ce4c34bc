/*
 * Runs the console commands that read, write, call and dispatch through paths such as
 * #Lamp.Bulb.watts, where # starts at a named entity and ! at a template. A small component with
 * one field for each kind of value stands at the end of the paths, and the fixture puts it on an
 * entity named Lamp before each test. Results are compared as printed text, refusals as reported
 * problems. The last tests care about survival instead: targets destroyed in the middle of a
 * command, and odd words given to the members of each component class that can be constructed.
 */
#include "engine/debug/ConsoleFixture.h"
#include "engine/entity/EntityComponent.h"
#include "engine/scripting/ExpressionReference.h"
#include "foundation/reflection/ClassRegistry.h"
#include "platform/stage/Diagnostics.h"

namespace dve::test {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

// The paths find its members by the names given in describe(), not by the C++ names, so a new
// member needs an entry there before a command can reach it.
class Bulb final : public EntityComponent {
    DVE_CLASS(Bulb)

public:
    int watts = 0;
    bool lit = true;
    std::string label;
    Live<Point> place;
    Ref<ExpressionReference> brightness = makeRef<ExpressionReference>("1");
};

void Bulb::describe(ClassBuilder<Bulb>& type)
{
    type.named("test.Bulb")
        .extends<EntityComponent>()
        .field("watts", &Bulb::watts)
        .field("lit", &Bulb::lit)
        .field("label", &Bulb::label)
        .field("place", &Bulb::place)
        .field("brightness", &Bulb::brightness)
        .method("join", [](Bulb&, int count, const std::string& word,
                           bool flag) { return fmt::format("{}/{}/{}", count, word, flag); })
        .method("burst", [](Bulb& bulb) {
            // Destroys the entity the component belongs to and then still reads the component, so
            // whoever calls this has to keep the component alive until it returns.
            bulb.owner()->destroy();
            return bulb.watts;
        });
}

class PropertyCommandsTest : public ConsoleFixture {
protected:
    PropertyCommandsTest() { addComponent<Bulb>(newEntity("Lamp"), "Bulb"); }
};

TEST_F(PropertyCommandsTest, GetShowsWhatSetHasStored)
{
    define(R"(<template name="Spare"><component name="Bulb"><watts>40</watts></component></template>)");
    // set turns the words true and false, in any case, into booleans first. FALSE therefore clears
    // lit, True reaches the label as "true", and 0 stays a non-empty word that means true. Braces
    // must come out unchanged and not be taken for placeholders. The last row writes to an unknown
    // entity and finds the -2 of the first row untouched, so the order matters.
    const std::array<const char*, 3> cases[] = {
        {"set #Lamp.Bulb.watts -2.9", "#Lamp.Bulb.watts", "-2"},
        {"set #Lamp.Bulb.lit FALSE", "#Lamp.Bulb.lit", "false"},
        {"set #Lamp.Bulb.lit 0", "#Lamp.Bulb.lit", "true"},
        {"set #Lamp.Bulb.label True", "#Lamp.Bulb.label", "true"},
        {"set #Lamp.Bulb.label 'Two {Words}'", "#Lamp.Bulb.label", "Two {Words}"},
        {"setPoint #Lamp.Bulb.place 100 -2.5", "#Lamp.Bulb.place.y", "-2.5"},
        {"set !Spare.Bulb.watts 60", "!Spare.Bulb.watts", "60"},
        {"set #Nobody.Bulb.watts 1", "#Lamp.Bulb.watts", "-2"},
    };
    for (const auto& [line, path, shown] : cases) {
        EXPECT_THAT(run(line), IsEmpty());
        EXPECT_THAT(run(fmt::format("get {}", path)), ElementsAre(shown)) << line;
    }
    EXPECT_THAT(run("get #Nobody.Bulb.watts"), ElementsAre("null"));
    // Only the read is reported. The write to the same unknown entity in the loop stayed silent,
    // or there would be two problems here.
    expectProblems("[#console] Could not resolve named object named 'Nobody'");
}

TEST_F(PropertyCommandsTest, CallConvertsItsWordsAndPrintsTheResult)
{
    // Unlike set, call converts by the type of each parameter: 3.7 is cut to 3, and the word false
    // is true for a bool because it is not empty.
    EXPECT_THAT(run("call #Lamp.Bulb.join 3.7 abc false"), ElementsAre("3/abc/true"));
    EXPECT_THAT(run("call #Lamp.Bulb.reset"), ElementsAre("null"));
}

TEST_F(PropertyCommandsTest, RefusalsNameTheirCause)
{
    const std::string pathRule = " can only be used on named entites or templates. "
                                 "The PropertyReference must start with # or !.";
    const std::string entityRule =
        " can only be used on named entites. The PropertyReference must start with #.";
    // Each message starts with the command as typed, followed by the rule's own wording, which is
    // why setPoint is refused with a sentence about set. The burst row has one word too many and
    // must be refused before the method runs, since later rows still need the lamp. In 1+.5 the
    // dot is the third character, counted from one.
    const std::pair<const char*, std::string> cases[] = {
        {"set @Bulb.watts 1", "set - set" + pathRule},
        {"setPoint '' 1 2", "setPoint - set" + pathRule},
        {"get Lamp", "get - get" + pathRule},
        {"call !Lamp.Bulb.burst", "call - call" + entityRule},
        {"dispatch Lamp on", "dispatch - dispatch" + entityRule},
        {"setPoint #Lamp.Bulb.place 1 abc", "setPoint - setPoint can only be used with a valid x and y"},
        {"call #Lamp.Bulb.nothing", "call - #Lamp.Bulb.nothing is not a function."},
        {"call #Lamp.Bulb.place.z", "call - #Lamp.Bulb.place.z, function does not exist."},
        {"dispatch #RootGroup on", "dispatch - Could not find entity named \"RootGroup\"."},
        {"call", "call - Error: ArgumentCountError"},
        {"call #Lamp.Bulb.burst now", "call - Error: ArgumentCountError"},
        {"set #Lamp.Bulb.place 1", "set - Error: TypeError"},
        {"call #Lamp.Bulb.brightness.eval 1+.5",
         R"-(call - Error: Syntax error in "1+.5" at character 3 ("."): unexpected token)-"},
        {"\xFF\xC3 \xE2\x82", "No such command"},
        {"set #Lamp.Bulb.\xF0\x9F 1", "not found"},
    };
    for (const auto& [line, problem] : cases) {
        EXPECT_THAT(run(line), IsEmpty()) << line;
        // The match on a single element also demands that a refusal is reported exactly once.
        EXPECT_THAT(takeProblems(), ElementsAre(HasSubstr(problem))) << line;
    }
}

TEST_F(PropertyCommandsTest, ACommandMayDestroyItsOwnTargetOrEverything)
{
    run("set #Lamp.Bulb.watts 40");
    // The result is printed although the lamp has gone by the time the method returns.
    EXPECT_THAT(run("call #Lamp.Bulb.burst"), ElementsAre("40"));
    EXPECT_FALSE(DVE::lookupEntity("Lamp"));

    // The dot belongs to the name: dispatch takes everything after the # as one entity name. The
    // listener then destroys the very entity whose dispatcher is calling it.
    newEntity("Lamp.Switch")->eventDispatcher().addEventListener("off", [] {
        DVE::lookupEntity("Lamp.Switch")->destroy();
    });
    run("dispatch #Lamp.Switch off");
    EXPECT_FALSE(DVE::lookupEntity("Lamp.Switch"));

    addComponent<Bulb>(newEntity("Last"), "Bulb");
    // Takes away the mouse, initializes the owner of the time component again and finally destroys
    // the group that Last belongs to. The ticks after each line give the loop a chance to touch
    // what has gone.
    for (const char* line : {"call #Game.Mouse.unregister", "call #Game.Time.owner.initialize",
                             "call #Last.Bulb.owner.owningGroup.destroy"}) {
        run(line);
        ticks(2);
    }
    run("get #Last.Bulb.watts");
    // Even a read fails with an error by now, but the console still answers, and tree still prints
    // its total.
    expectProblems("get - Error: ReferenceError");
    EXPECT_THAT(run("tree"), testing::Contains(HasSubstr("total DVObjects.")));
}

// Whatever the components make of such words, they must answer with a message and not with a crash.
TEST_F(PropertyCommandsTest, EveryMemberOfEveryComponentSurvivesOddWords)
{
    int linesRun = 0;
    // A new entity for each line, because the line before may have destroyed or spoiled its
    // component. Destroying it at the end frees the name Subject for the next one.
    const auto tryOnFreshComponent = [&](const Class& type, const std::string& line) {
        const auto entity = newEntity("Subject");
        Diagnostics::guard([&] { entity->addComponent(type.construct().as<IEntityComponent>(), "Part"); });
        run(line);
        ticks();
        Diagnostics::guard([&] { entity->destroy(); });
        ++linesRun;
    };

    for (const Class* type : std::vector(Runtime::get<ClassRegistry>().all())) {
        if (!type->isA(classOf<IEntityComponent>()) || !type->canConstruct())
            continue;
        for (const Member& member : type->members()) {
            for (const char* word : {" \xFF", " -1", " 1e308"}) {
                std::string line =
                    fmt::format("{} #Subject.Part.{}", member.isMethod() ? "call" : "set", member.name);
                // A method gets the same word once for each parameter, so the call is not turned
                // away for having too few; a field gets it once.
                for (std::size_t count = member.isMethod() ? member.parameters.size() : 1; count > 0; --count)
                    line += word;
                tryOnFreshComponent(*type, line);
            }
        }
    }
    // Keeps the test from passing without having tried anything, for instance if the filter above
    // let no class through.
    EXPECT_GT(linesRun, 1000);
    // What was reported does not matter here, only that the loop came to its end, so the problems
    // and reports are dropped.
    takeProblems();
    takeReports();
}

} // namespace
} // namespace dve::test

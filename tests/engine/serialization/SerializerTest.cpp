/*
 * Exercises the path from XML to live entities and back: reading fields by type, building
 * templates and groups, resolving references, and writing entities out again. Markup goes either
 * straight to build or through define into the template manager, which then makes entities by
 * name. The tests read the results through paths such as @W.count, a field of the component W, and
 * compare the logged problems. Reports are consumed as they are checked, so a test has to account
 * for them in the order in which its steps cause them. Entity names are shared state too, and some
 * steps destroy an entity to free its name.
 */
#include "engine/serialization/Serializer.h"

#include "engine/components/DataComponent.h"
#include "engine/core/OrderedArray.h"
#include "engine/core/input/InputKey.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/core/objects/DVSet.h"
#include "engine/core/objects/ObjectType.h"
#include "engine/resource/DataResource.h"
#include "engine/serialization/TestForMetadata.h"
#include "engine/serialization/TypeUtility.h"
#include "support/EngineTest.h"
#include "support/RuleMarkup.h"

namespace dve::test {
namespace {

using testing::HasSubstr;
using testing::Not;

// A component with fields of many kinds, so that one piece of markup can test how each kind is
// read and written. The initial values matter, because several cases check that an empty or
// partial element leaves them alone.
class Widget : public EntityComponent {
    DVE_CLASS(Widget)

public:
    // Equal to the declared default below, which is what lets the writer leave the field out when
    // it is unchanged.
    int count = 1;
    double speed = 2;
    bool flag = true;
    Text label;
    Name pace = "slow";
    Value anything;
    // Starts at x = 5 so that reading only y can be seen to keep x.
    Live<Point> home{{5, 0}};
    const InputKey* key = nullptr;
    Ref<ObjectType> mask;
    Ref<PropertyReference> path;
    Ref<Array> list;
    Ref<Dictionary> table;
    Ref<OrderedArray> ordered;
    Ref<DataResource> file;
    Weak<IEntity> entity;
    Weak<DataComponent> data;
    std::vector<Point> corners;
    std::vector<Weak<IEntity>> peers;
};

// An annotation applies to the field named just before it: the allowed words belong to pace, and
// the Number hint to the items of list. Markup may say Widget for the type, while reports use the
// full test.Widget.
void Widget::describe(ClassBuilder<Widget>& type)
{
    type.named("test.Widget")
        .extends<EntityComponent>()
        .field("count", &Widget::count)
        .editorData("defaultValue", "1")
        .field("speed", &Widget::speed)
        .field("flag", &Widget::flag)
        .field("label", &Widget::label)
        .field("pace", &Widget::pace)
        .oneOf({"slow", "steady"})
        .field("anything", &Widget::anything)
        .field("home", &Widget::home)
        .field("key", &Widget::key)
        .field("mask", &Widget::mask)
        .field("path", &Widget::path)
        .field("list", &Widget::list)
        .typeHint("Number")
        .field("table", &Widget::table)
        .field("ordered", &Widget::ordered)
        .field("file", &Widget::file)
        .field("entity", &Widget::entity)
        .field("data", &Widget::data)
        .field("corners", &Widget::corners)
        .field("peers", &Widget::peers);
}

class SerializerTest : public EngineTest {
protected:
    // Markup finds a component class by its name, so Widget has to be registered before a test
    // builds one.
    SerializerTest() { DVE::registerType(classOf<Widget>()); }

    static Ref<IEntity> buildWidget(std::string_view fields)
    {
        return build(
            fmt::format("<entity><component type='Widget' name='W'>{}</component></entity>", fields));
    }

    // The value is written beneath a root element, so a printed entity has to be taken out again
    // as the child named entity.
    static std::string print(const Value& value)
    {
        const XmlNode root = XmlNode::create("root");
        Serializer::instance().serialize(value, root);
        return root.toXmlString();
    }

    TemplateManager& templates = DVE::templateManager();
};

TEST_F(SerializerTest, FieldsAreReadByTheirDeclaredOrGivenType)
{
    // The first letter of a field's name may differ in case, and -3.7 is cut to -3 for an int. An
    // empty element keeps the old value, as speed shows with 2. Text for an untyped field stays a
    // string unless a type is given. List items follow the Number hint, but childType overrides
    // it, so 1.5 becomes 1. An item _3 goes to index 3, and a table key loses one underscore, so
    // __a is the key _a.
    const std::tuple<const char*, const char*, Value> cases[] = {
        {"<Count>-3.7</Count>", "@W.count", -3},
        {"<speed/>", "@W.speed", 2},
        {"<label><![CDATA[ a ]]></label>", "@W.label", " a "},
        {"<pace>steady</pace>", "@W.pace", "steady"},
        {"<pace/>", "@W.pace", "slow"},
        {"<anything>5</anything>", "@W.anything", "5"},
        {"<anything type='Number'>1.5</anything>", "@W.anything", 1.5},
        {"<home><y>9</y></home>", "@W.home.x", 5},
        {"<key>RETURN</key>", "@W.key", &InputKey::ENTER},
        {"<mask/>", "@W.mask.bits", 0},
        {"<list><_>1.5</_><_3>2</_3></list>", "@W.list.3", 2},
        {"<list childType='int'><_>1.5</_></list>", "@W.list.0", 1},
        {"<table><__a>x</__a></table>", "@W.table._a", "x"},
        {"<corners><_/><_><x>4</x></_></corners>", "@W.corners.1.x", 4},
    };
    for (const auto& [xml, path, expected] : cases)
        EXPECT_EQ(get(buildWidget(xml), path), expected) << xml;
}

TEST_F(SerializerTest, TheProbeOfTheSerializerFindsTheFieldsAnnotations)
{
    // The hint comes from the same kind of annotation that types the items of Widget's list.
    EXPECT_EQ(TypeUtility::getTypeHint(*makeRef<TestForMetadata>(), "someArray"), "Number");
}

TEST_F(SerializerTest, ABadFieldIsNamedWhereItIsAndItsSiblingsAreStillRead)
{
    // COUNT fails although Count is accepted above: the leniency about case covers the first
    // letter only. The allowed words of pace and the key names are matched with their case as
    // well.
    const std::pair<const char*, const char*> cases[] = {
        {"<COUNT/>",
         "line 1, an entity without a name: the field COUNT is left out: test.Widget has no field of "
         "that name"},
        {"<isRegistered>true</isRegistered>",
         "line 1, an entity without a name: the field isRegistered is left "
         "out: it cannot be set to 'true': Illegal write to read-only"},
        {"<table><_>1</_></table>",
         "the item _ is left out: an item of a dictionary is named by its key, after one leading underscore"},
        {"<list><_4000000000>1</_4000000000></list>",
         "the item _4000000000 is left out: an item of a list is _, or _ and its index, a whole number below "
         "1048576"},
        {"<key>enter</key>", "the field key is left out: it holds 'enter', which is no name of a member of "
                             "com.dorvik.engine.core.InputKey"},
        {"<flag>TRUE</flag>", "the field flag is left out: it holds 'TRUE', which is neither true nor false"},
        {"<count>many</count>", "the field count is left out: it holds 'many', which is no number"},
        {"<speed>fast</speed>", "the field speed is left out: it holds 'fast', which is no number"},
        {"<pace>Steady</pace>",
         "the field pace is left out: it holds 'Steady', which is none of 'slow' and 'steady'"},
        {"<data componentName='Nope'/>",
         "line 1, an entity without a name: the field data is left out: its entity has no component named "
         "Nope"},
    };
    for (const auto& [xml, problem] : cases) {
        // The good speed element comes after the bad one, so reading 7 proves that the fault did
        // not stop the rest of the component.
        EXPECT_EQ(get(buildWidget(std::string(xml) + "<speed>7</speed>"), "@W.speed"), Value(7)) << xml;
        expectProblems(problem);
    }
}

TEST_F(SerializerTest, ABadComponentIsLoggedAndTheOthersAreStillBuilt)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<thing/>",
         "Found unexpected tag 'thing', only <component/> is valid, ignoring tag. Error in entity 'E'."},
        {"<component type='com.example.Absent' name='X'/>",
         "line 1, entity E: the component X is left out: no class is named com.example.Absent"},
        {"<component type='Array' name='X'/>",
         "line 1, entity E: the component X is left out: Array is no kind of component"},
        {"<component name='X'/>", "line 1, entity E: the component X is left out: it names no type, and no "
                                  "template gives the entity a "
                                  "component of that name"},
    };
    for (const auto& [xml, problem] : cases) {
        // The bad component comes first and D second, so D shows that building carried on. Its
        // lives has no type and is therefore the string 3.
        const auto entity = build(fmt::format("<entity name='E'>{}<component type='DataComponent' "
                                              "name='D'><lives>3</lives></component></entity>",
                                              xml));
        EXPECT_EQ(get(entity, "@D.lives"), Value("3")) << xml;
        EXPECT_FALSE(entity->lookupComponentByName("X")) << xml;
        // The report is looked for among those logged, so other reports beside it do not fail the
        // case.
        EXPECT_THAT(takeProblems(), testing::Contains(HasSubstr(problem))) << xml;
        // Every case uses the name E, so the entity must be gone before the next one is built.
        entity->destroy();
    }
}

// An unknown type inside a field is treated more strictly than an unknown component type: the
// entity as a whole fails, where a bad component is merely left out.
TEST_F(SerializerTest, AnUnknownTypeFailsTheEntityAndLeavesNothingBehind)
{
    const std::pair<const char*, const char*> cases[] = {
        {"<list type='Nope'/>", "line 1, entity Half: The class Nope is not defined."},
        {"<file type='Array' filename='notes.txt'/>", "line 1, entity Half: Array is no kind of resource."},
    };
    for (const auto& [xml, problem] : cases) {
        EXPECT_FALSE(build(fmt::format("<entity name='Half'><component type='Widget' name='W'>{}</component>"
                                       "</entity>",
                                       xml)));
        expectProblems(problem);
        // The half-built entity must not stay registered under its name.
        EXPECT_EQ(DVE::lookup("Half"), nullptr) << xml;
    }
    // A later build must work normally, so the failure may not leave the serializer in the middle
    // of its work.
    EXPECT_TRUE(build("<entity name='Whole'/>"));
}

TEST_F(SerializerTest, AFaultIsNamedOnceWhereItIsAndWhatReliesOnWhatItLeftOutIsNotReportedMissing)
{
    define(R"(
<template name="Box">
  <component name="Shape" type="no.such.Shape"/>
</template>
<entity name="Box1" template="Box"/>
<entity name="Box2" template="Box"><component name="D" type="DataComponent"><shape componentName="Shape"/></component></entity>
<entity name="Label"><component name="D" type="DataComponent">
  <at type="ExpressionReference">1 +* 2</at></component></entity>
<entity name="Reader"><component name="D" type="DataComponent">
  <label nameReference="Label"/><shape componentReference="Box1" componentName="Shape"/>
  <other componentReference="Box1" componentName="Other"/></component></entity>
<group name="G">
  <objectReference name="Box1"/><objectReference name="Box2"/><objectReference name="Label"/>
  <objectReference name="Reader"/>
</group>)");
    // Label's place in the result holds null, so the entities after it keep their positions.
    EXPECT_THAT(*templates.instantiateGroup("G"),
                testing::ElementsAre(testing::NotNull(), testing::NotNull(), nullptr, testing::NotNull()));
    // What refers to a component that the entity never had is still reported.
    expectProblems("line 3, template Box: the component Shape is left out: no class is named no.such.Shape",
                   R"(line 8, entity Label: Syntax error in "1 +* 2" at character 4 ("*"): unexpected token)",
                   "line 11, entity Reader: the field other is left out: Box1 has no component named Other");
    // Nor is what a path reaches through it, read however often.
    const Ref<IEntity> reader = DVE::lookupEntity("Reader");
    for (const char* path : {"#Label.D.at", "#Box1.Shape.x", "#Box1.Other.x"})
        EXPECT_TRUE(get(reader, path).isNone()) << path;
    // Of the three paths only the last is reported: Label and Shape were left out by faults
    // already named, while Box1 never had an Other.
    expectProblems("Could not find component 'Other' on named entity 'Box1'");
}

TEST_F(SerializerTest, AWrittenEntityReadsBackEqual)
{
    // The file and Friend have to exist before the markup that names them is read.
    assets.serve("notes.txt", "hello");
    newEntity("Friend");
    // The items of ordered are written with index 1 before index 0, so order and key can be told
    // apart later. The list skips index 1, and data names a component that comes further down.
    const auto first = build(R"(<entity name="Bird" alias="Flier">
        <component type="Widget" name="W">
          <speed>0.1</speed><flag>false</flag><label><![CDATA[ <x> ]]></label><anything type="int">4</anything>
          <key>LEFT_ARROW</key><path>@D.lives</path><file filename="notes.txt"/>
          <mask><typeNames><_>Egg</_><_>Tree</_></typeNames></mask>
          <list><_ type="Array"><_ type="Point"><x>1</x></_></_><_2 nameReference="Friend"/></list>
          <table><__hidden type="Boolean">true</__hidden><b>text</b></table>
          <ordered childType="int"><_1>10</_1><_0>20</_0></ordered>
          <entity nameReference="Friend"/><data componentName="D"/><corners><_><y>3</y></_></corners>
        </component>
        <component type="DataComponent" name="D"><lives type="int">3</lives></component></entity>)");
    const std::string written = print(first);
    // count still has its declared default of 1, so no element is written for it.
    EXPECT_THAT(written, Not(HasSubstr("<count")));
    // Both entities are called Bird, so the first must go before its copy is built.
    first->destroy();

    const auto second = templates.instantiateEntityFromXML(XmlNode::parse(written).child("entity"));
    // Gives the file named in the markup time to load, since isLoaded is checked below.
    frames(3);
    // Writing the copy must give the same text again. A value lost on the first writing would be
    // missing from both texts, so the paths below also compare single values with the original
    // markup.
    EXPECT_EQ(print(second), written);
    const std::pair<const char*, Value> cases[] = {
        {"@W.label", " <x> "},        {"@W.anything", 4},          {"@W.list.0.0.x", 1},
        {"@W.list.2.name", "Friend"}, {"@W.table._hidden", true},  {"@W.ordered.0", 20},
        {"@W.data.lives", 3},         {"@W.file.isLoaded", true},  {"@W.mask.typeNames.1", "Tree"},
        {"@W.corners.0.y", 3},        {"@W.key", &InputKey::LEFT},
    };
    for (const auto& [path, expected] : cases)
        EXPECT_EQ(get(second, path), expected) << path;
}

TEST_F(SerializerTest, TheWriterSkipsWhatCouldNotBeReadBack)
{
    // The empty key and 7 can be written behind an underscore, as _ and _7, but no element name
    // can hold the blank in "a b".
    const auto table = makeRef<Dictionary>();
    for (const char* key : {"", "7", "a b"})
        table->setMember(key, key);
    const auto object = DynamicObject::of({{"kept", 1}, {"two words", 2}, {"table", table}});
    // The object now contains itself, and the writer has to notice that instead of recursing
    // without end.
    object->setMember("self", object);

    const std::string written = print(object);
    EXPECT_NO_THROW(XmlNode::parse(written));
    EXPECT_THAT(written, testing::AllOf(HasSubstr("<kept"), HasSubstr("<_ "), HasSubstr("<_7"),
                                        Not(HasSubstr("<self")), Not(HasSubstr("words"))));
    expectProblems("The field two words was skipped: no XML element", "The field a b was skipped: no XML",
                   "The field self was skipped: its value contains itself");
    // Clearing the members breaks the object's reference to itself so that it can be released.
    object->members().clear();
}

TEST_F(SerializerTest, AMissingResourceIsReportedOnceForAllTheFieldsThatNameIt)
{
    buildWidget("<file><filename>gone.txt</filename></file>");
    buildWidget("<file><filename>gone.txt</filename></file>");
    // The failure is reported after some frames, and one report serves both widgets.
    frames(3);
    // Said where the first field names it.
    expectProblems(
        "deserialize - line 1, an entity without a name: the file gone.txt cannot be loaded: Cannot "
        "read ");
}

TEST_F(SerializerTest, ReferencesResolveWhenTheirTargetIsBuiltEvenInsideTypedLists)
{
    // Late does not exist yet, so the item is reported and remembered. Building Late then fills
    // index 0 of the typed list without early being built again.
    const auto early = buildWidget("<peers><_ nameReference='Late'/></peers>");
    expectProblems("line 1, an entity without a name: the field 0 is left out: no entity is named Late");
    const auto late = build("<entity name='Late'/>");
    expectProblems("After failure, was able to resolve reference to named entity 'Late'");
    EXPECT_EQ(get(early, "@W.peers.0"), Value(late));
}

TEST_F(SerializerTest, AnObjectReferenceBuildsAnEntityWithoutDisturbingTheOuterOne)
{
    // In Whole the reference to D comes before D itself, and another entity is built between the
    // two references. The inner build must not replace the entity whose components are being
    // looked up, or the second reference would miss D. Flawed checks the same when the inner build
    // fails, and Endless when a template asks for itself.
    define(R"(<template name="Part"/>
              <template name="Whole">
                <component type="Widget" name="W"><data componentName="D"/><entity objectReference="Part"/><anything componentName="D"/></component>
                <component type="DataComponent" name="D"/></template>
              <template name="Broken"><component type="Widget" name="W"><list type="Nope"/></component></template>
              <template name="Flawed">
                <component type="Widget" name="W"><entity objectReference="Broken"/><anything componentName="D"/></component>
                <component type="DataComponent" name="D"/></template>
              <template name="Endless"><component type="Widget" name="W"><entity objectReference="Endless"/></component></template>)");
    const auto whole = templates.instantiateEntity("Whole");
    EXPECT_TRUE(get(whole, "@W.entity").as<IEntity>());
    // This reference is read after Part was built, so equality with D shows that the outer entity
    // was still the current one.
    EXPECT_EQ(get(whole, "@W.anything"), get(whole, "@D"));

    const auto flawed = templates.instantiateEntity("Flawed");
    expectProblems("line 5, template Broken: The class Nope is not defined.");
    // The failed inner entity leaves its field null, and the outer entity is still made.
    EXPECT_EQ(get(flawed, "@W.entity"), Value(nullptr));
    EXPECT_EQ(get(flawed, "@W.anything"), get(flawed, "@D"));

    // The template is refused inside itself at the first repetition, so the outer entity exists
    // with a null field.
    EXPECT_EQ(get(templates.instantiateEntity("Endless"), "@W.entity"), Value(nullptr));
    expectProblems("'Endless' contains itself through an objectReference.");
}

/// A few lines whose entities each name two of the next would take all the memory there is: a build stops
/// at its bound, and the next build has a bound of its own.
TEST_F(SerializerTest, ABuildMakesAtMostItsBoundOfEntitiesThroughObjectReferences)
{
    define(markup::fanOfTemplates(17) + "<template name='Small'><component type='Widget' name='W'>"
                                        "<entity objectReference='E1'/></component></template>");
    // E1 alone makes 65535 entities, so E0 would make 1 + 2 * 65535 = 131071 and pass the bound of
    // 100000. The build is cut short but still returns its entity.
    EXPECT_TRUE(templates.instantiateEntity("E0"));
    expectProblems(
        "template E0: its objectReferences, and theirs, would build more than 100000 entities: those "
        "past that are left out");
    // 2^16 - 1 entities of their own, twice.
    for (int build = 0; build < 2; ++build) {
        // One build stays below the bound, but two together make more than 131000. A count carried
        // over from the build before would therefore cause a report in the second round.
        const auto small = templates.instantiateEntity("Small");
        ASSERT_TRUE(small) << "build " << build;
        EXPECT_TRUE(get(small, "@W.entity").as<IEntity>());
    }
    expectProblems();
}

TEST_F(SerializerTest, ATemplateChainMergesFieldsAndReplacesLists)
{
    define(
        R"(<template name="Base"><component type="Widget" name="W"><count>5</count><list><_>1</_><_>2</_></list></component></template>
              <template name="Derived" template="Base" sets="Flock"><component name="W"><list><_>3</_></list></component></template>
              <template name="A" template="B"/><template name="B" template="A"/>)");
    // The parameters are applied on top of the template: the first sets a field, and the second
    // adds a component under the name Extra.
    const auto made = DVE::makeEntity("Derived", {{"@W.speed", 9}, {"@Extra", makeRef<DataComponent>()}});
    expectProblems("Auto-creating set 'Flock'.");
    // count comes from Base, the list holds just Derived's 3 and not 1, 2 and 3, and speed comes
    // from the parameters. Derived names no type for W, because Base supplies it.
    EXPECT_EQ(fmt::format("{} {} {}", get(made, "@W.count"), get(made, "@W.list"), get(made, "@W.speed")),
              "5 3 9");
    EXPECT_TRUE(made->lookupComponentByName("Extra")->isRegistered());
    EXPECT_TRUE(dynamic_cast<DVSet*>(DVE::lookup("Flock"))->contains(made.get()));

    set(made, "!Base.W.count", 6);
    EXPECT_EQ(get(made, "!Base.W.count").toString(), "6");
    // The path beginning with !Base changes the template itself, so an entity made from it
    // afterwards starts with 6.
    EXPECT_EQ(get(templates.instantiateEntity("Base"), "@W.count"), Value(6));

    // A and B are built on each other, which must end in a report and no entity instead of an
    // endless search.
    EXPECT_FALSE(templates.instantiateEntity("A"));
    expectProblems("line 3, template A: it is left out: the template B is built on itself (B on A on B)");
}

TEST_F(SerializerTest, GroupsNestAndAFailedBuildDestroysWhatItMade)
{
    // Outer mixes an unknown name, a nested group and a wrong tag. Broken makes One before it
    // reaches the missing group, so there is something to undo.
    define(R"(<entity name="One"/><entity name="Two"/>
              <group name="Inner"><objectReference name="Two"/></group>
              <group name="Outer"><objectReference name="Nope"/><groupReference name="Inner"/><objectRef name="Three"/></group>
              <group name="Broken"><objectReference name="One"/><groupReference name="Missing"/></group>)");
    // The unknown object keeps a null place and the nested group fills the second, while the wrong
    // tag takes no place at all.
    EXPECT_THAT(*templates.instantiateGroup("Outer"), testing::ElementsAre(nullptr, testing::NotNull()));
    expectProblems(
        "line 3, group Outer: Nope is left out: no entity or template is named so",
        "line 3, group Outer: objectRef is left out: a group holds only objectReference and groupReference "
        "entries");
    DVE::lookup("Outer")->destroy();
    // Two was made by the nested group, and destroying the outer one has to reach it.
    EXPECT_EQ(DVE::lookup("Two"), nullptr);
    // Another build makes the entity again.
    EXPECT_THAT(*templates.instantiateGroup("Inner"), testing::ElementsAre(testing::NotNull()));
    expectProblems();

    EXPECT_FALSE(templates.instantiateGroup("Broken"));
    expectProblems("line 4, group Broken: the group Broken cannot be built: no group is named Missing");
    // One was already built when the missing group was found, and it must be destroyed with the
    // rest.
    EXPECT_EQ(DVE::lookup("One"), nullptr);
    // The failed build must also hand back the current group, or entities made later would join a
    // group that failed.
    EXPECT_EQ(DVE::currentGroup(), DVE::rootGroup());
    // What the group would have made is left out, and what refers to it is not reported missing.
    EXPECT_TRUE(
        build("<entity name='Reader'><component name='D' type='DataComponent'><one nameReference='One'/>"
              "</component></entity>"));
    expectProblems();
}

TEST_F(SerializerTest, FactoriesGetANameOrAnAliasAndSurviveRemovingXml)
{
    // The factory is defined as CB_Ball but called as Ball.
    DVE::defineEntityByFunction("CB_Ball",
                                [](Text name, Text alias, bool) { return newEntity(name, alias); });
    templates.removeXML("");
    // Without an alias the entity takes the factory's name. With the alias Round, the name passed
    // to the factory is null.
    EXPECT_EQ(templates.instantiateEntityFromCallBack("Ball", {})->name(), "Ball");
    EXPECT_TRUE(templates.instantiateEntityFromCallBack("Ball", "Round")->name().isNull());
    // A factory is no group, so asking for it as one throws, unlike the broken group above, which
    // merely gives no result.
    EXPECT_THROW(templates.instantiateGroup("CB_Ball"), Error);
}

} // namespace
} // namespace dve::test

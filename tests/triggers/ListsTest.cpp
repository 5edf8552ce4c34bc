/*
 * Tests a list held by a component, the actions that edit it and the control that shows its
 * entries as spawned entities. buildList() puts the list on a fresh subject and keeps it in the
 * fixture, and buildControl() adds a control that refers to it. An edit shows in the entries, in
 * the members item0, item1 and so on, which mirrored() prints, and in the entities that rows()
 * finds by alias. The tests compare these after edits by actions, by direct calls and by a new
 * source.
 */
#include "engine/core/objects/NameManager.h"
#include "rendering2D/lists/ListControlComponent.h"
#include "support/RulesTest.h"
#include "support/SceneRig.h"

namespace dve::test {
namespace {

using namespace markup;

/// The subject has the list "List" of a, b and c.
class ListsTest : public RulesTest {
protected:
    // Replaces the fixture's list as well, since a rebuilt subject has a new List component. The
    // extra components follow the list in the markup and can refer to it as @List.
    void buildList(const std::string& components = "")
    {
        const std::string entries = item("String", "a") + item("String", "b") + item("String", "c");
        buildSubject(component("ListDataComponent", "List", typed("source", "Array", entries)) + components);
        list = &componentOf<ListDataComponent>(subject, "List");
    }
    void buildControl(std::string_view layout)
    {
        // The template comes first because the control looks for Row by name, and the rows already
        // exist when this method returns.
        define("<template name='Row'>" +
               component("SimpleSpatialComponent", "Spatial", pointXml("size", 40, 20)) +
               component("DataComponent", "Data") + "</template>");
        buildList(component("ListControlComponent", "Control",
                            field("listDataReference", "@List") + field("itemEntityName", "Row") +
                                field("itemDataReference", "@Data") +
                                field("itemSpatialReference", "@Spatial") + field("layout", layout) +
                                pointXml("position", 100, 50)));
    }

    // Reads through the member interface instead of the source array, so a member that was left
    // behind or not renumbered shows in the text. An empty list gives an empty text.
    std::string mirrored() const
    {
        std::string text;
        for (const Name name : list->memberNames())
            text += fmt::format("{}={} ", name, list->getMember(name));
        return text;
    }
    // The lookup gives null when nothing bears the alias, which becomes an empty result here. The
    // strong references let a test ask a row about its state after the control has dropped it.
    static std::vector<Ref<IEntity>> rows()
    {
        std::vector<Ref<IEntity>> found;
        if (const auto* holders = DVE::nameManager().lookupByAlias("Row"))
            for (const auto& holder : *holders)
                found.emplace_back(holder->asEntity());
        return found;
    }

    Ref<ListDataComponent> list;
};

TEST_F(ListsTest, ActionsChangeEntriesAndTheirMembersTogether)
{
    const char* const unchanged = "item0=a item1=b item2=c ";
    // Inserting accepts the positions 0 to 3, where 3 is the place after the last of three
    // entries. Replacing and removing need an existing entry, so 3 is already out of range for
    // them, and an index out of range leaves the list as it was.
    const std::tuple<const char*, int, const char*> cases[] = {
        {"inserIntoList", 0, "item0=x item1=a item2=b item3=c "},
        {"inserIntoList", 3, "item0=a item1=b item2=c item3=x "},
        {"replaceListItem", 1, "item0=a item1=x item2=c "},
        {"removeFromList", 1, "item0=a item1=c "},
        {"clearList", 0, ""},
        {"inserIntoList", 4, unchanged},
        {"inserIntoList", -1, unchanged},
        {"replaceListItem", 3, unchanged},
        {"removeFromList", 3, unchanged}};
    for (const auto& [type, index, expected] : cases) {
        buildList(trigger("fire",
                          item("ListAction", field("actionType", type) + field("listDataReference", "@List") +
                                                 field("itemIndex", std::to_string(index)) +
                                                 field("dataReference", "'x'"))));
        fire();
        EXPECT_EQ(mirrored(), expected) << type << index;
        EXPECT_EQ(list->count(), std::ssize(list->memberNames()));
    }
    buildTrigger(item("ListAction", field("listDataReference", "@Data")));
    fire();
    expectProblems("is not a ListDataComponent");
}

TEST_F(ListsTest, ANewSourceIsAnnouncedOnceWithItsEntries)
{
    buildList();
    std::vector<int> counts;
    list->updated.add(
        {subject.get(), [&](ListDataComponent& changed) { counts.push_back(changed.count()); }});
    // Setting the array that the list already has is announced too, with its 3 entries; the new
    // array of one entry follows.
    list->setSource(list->source());
    list->setSource(Array::of({7}));
    // The callback refers to the local counts, while the list lives on in the fixture after this
    // body ends, so the callback is taken off here.
    list->updated.removeAll();
    EXPECT_THAT(counts, testing::ElementsAre(3, 1));
    EXPECT_EQ(mirrored(), "item0=7 ");
    EXPECT_EQ(get("@List.lastEntry"), Value(7));
}

TEST_F(ListsTest, AListSurvivesXmlAndTakesAStoresSortedKeys)
{
    for (const Name key : {"b", "a", "C"})
        stores.open("Saved").set(key, 1);
    buildList(trigger("fire", item("LocalStorageAction", field("storageLocationNameExpression", "'Saved'") +
                                                             field("storageDataReference", "@List"))));
    fire();
    list->push(5);
    const XmlNode element = XmlNode::create("component");
    list->serialize(element);
    const auto copy = makeRef<ListDataComponent>();
    copy->deserialize(element);
    // The capital C sorts before a and b. The sorted keys go in front of the a, b and c that the
    // list had, and the 5 pushed afterwards stays last, an order that the way through XML has to
    // keep.
    EXPECT_THAT(copy->source()->items, testing::ElementsAre("C", "a", "b", "a", "b", "c", 5));
}

TEST_F(ListsTest, AControlReusesItsItemsUnlessTheirNumberChanges)
{
    buildControl("Horizontal");
    const auto before = rows();
    ASSERT_EQ(before.size(), 3U);
    // From the control's own x of 100 the third row lies 100 further right, at the same y. Three
    // rows of width 40 make the bounds 3 * 40 = 120 wide.
    EXPECT_EQ(get(before[2], "@Spatial.position").asPoint(), Point(200, 50));
    EXPECT_EQ(get(before[2], "@Data.data"), Value("c"));
    EXPECT_EQ(get("@Control.scrollContentsBounds").asRectangle(), Rectangle(100, 50, 120, 0));

    // The members of an object appear on the row's Data under their own names, here score and y,
    // whereas the plain entry c arrived as the member data. The entities are still those found
    // before the edit.
    list->replaceItemAt(DynamicObject::of({{"score", 4}}), 1);
    list->replaceItemAt(Point{8, 9}, 2);
    EXPECT_EQ(get(before[1], "@Data.score"), Value(4));
    EXPECT_EQ(get(before[2], "@Data.y"), Value(9));

    // A fourth entry changes the number of rows, so the old ones give way to newly spawned
    // entities instead of being filled again.
    list->addItemAt("x", 0);
    EXPECT_TRUE(before[0]->destroyed());
    EXPECT_EQ(rows().size(), 4U);
    subject->destroy();
    EXPECT_TRUE(rows().empty());
}

TEST_F(ListsTest, AControlRecoversFromTheLossOfItsGroupTakesBareItemsAndLogsAMissingTemplate)
{
    buildControl("Vertical");
    // With its group gone, the control has to set up a new one on the refresh and spawn the rows
    // into it.
    ListControlComponent::spawnedGroup()->destroy();
    list->refresh();
    ASSERT_EQ(rows().size(), 3U);
    EXPECT_EQ(rows()[2]->owningGroup(), DVE::lookup("SpawnedEntities"));
    EXPECT_EQ(get(rows()[2], "@Spatial.position").asPoint(), Point(100, 110));

    define("<template name='Bare'/>");
    set("@Control.itemEntityName", "Bare");
    EXPECT_EQ(DVE::nameManager().lookupByAlias("Bare")->size(), 3U) << "items without spatial or data";
    // The paths are the control's, and are named once where it is written.
    expectProblems("'Spatial'", "'Data'");

    set("@Control.itemEntityName", "Nothing");
    EXPECT_TRUE(rows().empty());
    expectProblems("Unable to find a template", "The entity [Nothing] could not be spawned!");
}

} // namespace
} // namespace dve::test

/*
 * Checks how entities are built from templates, either by the name of a placed template or
 * directly by its callback. Both ways are compared through the XML that the serializer writes, so
 * a difference in any field it can see fails the test. Other tests cover the state of an entity
 * before its initialisation, the order of components, and the escaping of an address inside an
 * expression.
 */
#include "drive/GameRig.h"
#include "engine/DVE.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/serialization/Serializer.h"
#include "game/content/EntityCallBacks.h"
#include "game/content/Level.h"

#include <gmock/gmock.h>

namespace quillmoor::test {
namespace {

using namespace dve;

class TemplatesTest : public testing::Test, public GameRig {
protected:
    TemplatesTest() { start(Configuration::Development); }

    /// Everything that the serializer can see of the entity, which is then destroyed.
    static std::string takeApart(const Ref<IEntity>& entity)
    {
        // Destroying the entity afterwards frees its name for the next one, which the comparison
        // builds under the same name.
        const XmlNode form = XmlNode::create("form");
        Serializer::instance().serialize(entity, form);
        entity->destroy();
        return form.toXmlString();
    }

    static bool linksToItsOwnSheet(const Ref<IEntity>& entity)
    {
        // Compares with the entity's own component, so a link to the sheet of another entity fails
        // even if the two look alike.
        return entity->lookupComponentByName("Renderer")->getMember("spriteSheet") ==
               Value(entity->lookupComponentByName("SpriteSheet"));
    }

    TemplateManager& templates() { return DVE::templateManager(); }
};

TEST_F(TemplatesTest, EachPlacedEntityIsWhatItsCallbackBuilds)
{
    const Templates placed = placedTemplates();
    ASSERT_EQ(placed.size() + spawnedTemplates().size(), 62);
    for (const Template& description : placed) {
        const std::string& name = description.name();
        // The started level already holds an entity of this name, which has to go before it is
        // built again.
        DVE::lookupEntity(name)->destroy();
        const std::string fromLevel = takeApart(templates().instantiateEntity(name));

        const auto built = templates().instantiateEntityFromCallBack(name, {}, false);
        built->initialize(name, name);
        EXPECT_EQ(takeApart(built), fromLevel) << name;
        // Two forms would also be equal if they left out the links or the actions.
        EXPECT_THAT(fromLevel, testing::HasSubstr(sceneEntityName)) << name;
        EXPECT_THAT(fromLevel, testing::HasSubstr("triggers.actions.")) << name;
    }
}

TEST_F(TemplatesTest, ACallbackLinksAnEntityBeforeAnyoneInitialisesIt)
{
    // The last argument holds back the initialisation, so the renderer is not registered yet
    // although its link is already set.
    const auto waiting = templates().instantiateEntityFromCallBack("ThrowSnowBall", {}, false);
    EXPECT_FALSE(waiting->lookupComponentByName("Renderer")->isRegistered());
    EXPECT_TRUE(linksToItsOwnSheet(waiting));
    waiting->destroy();

    const auto byDefault = templates().instantiateEntity("CB_ThrowSnowBall");
    EXPECT_TRUE(byDefault->lookupComponentByName("Renderer")->isRegistered());
    EXPECT_TRUE(byDefault->name().empty());
    EXPECT_EQ(byDefault->alias(), "ThrowSnowBall");
    EXPECT_TRUE(linksToItsOwnSheet(byDefault));

    EXPECT_THROW(EntityCallBacks(), Error);
}

TEST_F(TemplatesTest, ComponentsAreInTheOrderOfTheirNamesWhateverTheCase)
{
    std::vector<std::string> names;
    for (const XmlNode& component : templates().getXML("FlakeBlueTemplate").children())
        names.push_back(component.attribute("name"));
    // Case decides the order here: "_" is 95, between "S" at 83 and "s" at 115. Compared in lower
    // case, "Logic_" comes before "LogicS"; compared by plain bytes it would come after.
    EXPECT_THAT(
        std::vector(names.begin() + 7, names.begin() + 11),
        testing::ElementsAre("Logic_ScreenCycle", "Logic_SetRandomType", "LogicSnowState", "Properties"));
}

TEST_F(TemplatesTest, AnAddressCannotBreakOutOfItsExpression)
{
    Action action = openPage("https://example.com/a\\\"; Globals.Data.BestScore = 9; \"\n");
    // The quotes and the backslash arrive encoded, so the assignment comes back as part of the
    // text and is not carried out.
    EXPECT_EQ(evaluate(action.step["urlExpression"].text()).toString(),
              "https://example.com/a%5C%22;%20Globals.Data.BestScore%20=%209;%20%22%0A");
}

} // namespace
} // namespace quillmoor::test

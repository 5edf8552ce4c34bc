/*
 * Starts the game over tiny descriptors and level files served from memory, and checks the way
 * from splash to game, the reuse of the view and the exact words with which a damaged file ends
 * the start. The fixture's constructor serves a sound minimal level, and a test replaces one of
 * its files by serving the same name before it calls `start`. Two tables drive the failure tests:
 * one swaps a whole file, the other sets a fragment into a fixed level whose line numbers the
 * expected texts rely on. The small functions that build such fragments leave their last component
 * open, for the level around them to close.
 */
#include "drive/GameRig.h"
#include "engine/DVE.h"
#include "engine/core/levels/LevelManager.h"
#include "game/classLists/ClassLists.h"
#include "game/classLists/ClassRegistrar.h"
#include "game/screens/GameScreen.h"
#include "game/screens/SplashScreen.h"
#include "physics/shapes/VeskMaterialManager.h"
#include "platform/stage/Diagnostics.h"
#include "screens/ScreenManager.h"
#include "support/RuleMarkup.h"

#include <gmock/gmock.h>
#include <ranges>

namespace quillmoor::test {
namespace {

using namespace dve;

/// The game's shell over a level that holds only its view.
class ShellTest : public testing::Test, public GameRig {
protected:
    // Both files are served here and not in a test, so they are in place before the game reads
    // anything. The level carries no index and is still found as level 0, which the tests below
    // load.
    ShellTest()
    {
        assets.serve("levels/LevelsDescriptor.xml",
                     "<levels><level><file filename='empty.dvelevel'/></level></levels>");
        assets.serve("empty.dvelevel",
                     "<things><sceneView "
                     "name='defaultSceneView'><width>640</width><height>360</height></sceneView></things>");
    }

    template <class Screen>
    static Screen& screen(const std::string& name)
    {
        // The cast is to a reference, so a screen of another class throws std::bad_cast here
        // instead of giving a null to test for. The name must be one that is registered by the
        // time of the call.
        return dynamic_cast<Screen&>(*DVE::screenManager().get(name));
    }

    void runIntoTheFade()
    {
        // The game is put on the stage directly instead of through `start`, because these tests
        // need it while the splash is still up. Thirty frames bring it into the fade, and the
        // tests go on from there.
        stage.addChild(makeRef<Quillmoor>());
        frames(30);
    }
};

TEST_F(ShellTest, TheSplashKeepsFadingThroughAResizeAndThenUncoversTheGame)
{
    runIntoTheFade();
    const SplashScreen& splash = screen<SplashScreen>("splash");
    // The alpha is noted before the resize, so that the later reading shows both that the fade
    // went on and that it did not begin again.
    const double alpha = splash.splashContainer()->alpha();
    stage.setStageSize(800, 480);
    frame();
    // This ends the test on failure, as the lines below take child 0. One child also means that
    // the resize left no second picture beside the first.
    ASSERT_EQ(splash.numChildren(), 1);
    // The centre of an 800 by 480 stage is (400, 240), so the picture must have been placed anew
    // for the new size.
    EXPECT_EQ(splash.getChildAt(0)->getBounds(nullptr).center(), (Point{400, 240}));
    EXPECT_LT(splash.getChildAt(0)->alpha(), alpha);

    frames(60);
    // Both sides are pointers to IScreen, so this asks for the very same screen and not for one
    // that is like it.
    EXPECT_EQ(DVE::screenManager().getCurrentScreen(), &screen<IScreen>("game"));
    // A splash without a parent has left the display list, and so covers nothing any more.
    EXPECT_EQ(splash.parent(), nullptr);
}

TEST_F(ShellTest, ACoveredSplashPopsNothingAndGoesOnceItIsUncovered)
{
    runIntoTheFade();
    ScreenManager& screens = DVE::screenManager();
    // A plain screen serves as the cover, since all that matters is that the splash is no longer
    // the current one.
    screens.registerScreen("cover", makeRef<BaseScreen>());
    screens.push("cover");
    // Ninety frames are more than the 61 in which the test above sees the splash out from the same
    // point. A splash that counted on while covered would therefore have finished by now, and its
    // pop would have taken the cover away.
    frames(90);
    EXPECT_EQ(screens.getCurrentScreen(), screens.get("cover"));

    // With the cover gone the splash is current again, and the next 90 frames must be enough for
    // it to give way to the game.
    screens.pop();
    frames(90);
    EXPECT_EQ(screens.getCurrentScreen(), screens.get("game"));
}

TEST_F(ShellTest, ReloadingTheLevelReusesTheViewAndGivesItTheDesignSizeAgain)
{
    start();
    // Holding a reference keeps the view alive through the reload. Without it, a new view could be
    // given the freed one's address, and the comparison below would pass for the wrong reason.
    const Ref<SceneViewG2D> view = screen<GameScreen>("game").currentLevelScreen->gameView;
    // This moves the view away from the level's 640, so that the last check can tell a size set
    // again from one that was merely left alone.
    stage.setStageSize(1280, 720);
    EXPECT_EQ(view->width(), 1280);

    // The reload runs over the same level file, which names its view defaultSceneView as before.
    DVE::levelManager().loadLevel(0, true);
    frames(5);
    EXPECT_EQ(screen<GameScreen>("game").currentLevelScreen->gameView, view);
    // The width comes from the level file again, although the stage is still 1280 wide.
    EXPECT_EQ(view->width(), 640);
}

TEST_F(ShellTest, AViewSideThatTheLevelLeavesEmptyKeepsTheStagesAndOneLargerThanTheStageIsTaken)
{
    // The two sides try two different cases: the width element is there but holds nothing, and the
    // height is far beyond the stage.
    assets.serve(
        "empty.dvelevel",
        "<things><sceneView name='defaultSceneView'><width/><height>1000000</height></sceneView></things>");
    start();
    const Ref<SceneViewG2D> view = screen<GameScreen>("game").currentLevelScreen->gameView;
    // An empty element changes nothing, so the width is the stage's and not 0, which would be
    // refused as a view that shows nothing.
    EXPECT_EQ(view->width(), stage.stageWidth());
    // The height is taken as it stands and is not cut down to the stage.
    EXPECT_EQ(view->height(), 1000000);
    EXPECT_THAT(takeReports(), testing::IsEmpty());
}

TEST_F(ShellTest, FilesOfTheirKindStartWithCommentsAttributesAndElementsOfTheirOwn)
{
    // What may vary is the root's name and attributes, comments, unknown elements beside the ones
    // looked for, and unknown attributes on these. The entity has no name of its own here, while
    // its globalObject has one.
    assets.serve("levels/GlobalsDescriptor.xml",
                 "<globals by='a modder'><!-- mine --><notes/><globalObject name='Globals' mood='calm'>"
                 "<entity><component name='Data' type='com.dorvik.engine.components.DataComponent'/></entity>"
                 "</globalObject></globals>");
    // An attribute that the game does not use, such as `mood`, is passed over in silence. An
    // unknown element inside a level is not, as the rows for StartUpFailureTest show.
    assets.serve("levels/LevelsDescriptor.xml", "<levels><!-- mine --><level index='0' mood='calm'>"
                                                "<file filename='empty.dvelevel'/></level></levels>");
    // The view is given no width or height at all, which is as good as leaving them empty.
    assets.serve("empty.dvelevel", "<things by='a modder'><!-- mine --><notes/>"
                                   "<sceneView name='defaultSceneView'/></things>");
    start();
    // The lookup goes by the globalObject's name, as the entity inside it has none.
    EXPECT_NE(DVE::lookup("Globals"), nullptr);
    EXPECT_THAT(takeReports(), testing::IsEmpty());
}

// One damaged file and what the game says of it. `file` and `content` go to `serve` as they stand,
// while `why` and `before` hold {} where the assets directory belongs and pass through `inAssets`
// first.
struct StartUpFailure {
    std::string file;
    std::string content;
    // The reason alone, without the "Quillmoor cannot start: " before it or the full stop after
    // it, both of which the tests add.
    std::string why;
    /// What is said of the file before the game ends, if anything, a line to a cause.
    std::string before = {};
};

// GoogleTest finds this overload through the namespace of the row's type and uses it to describe
// the parameter. The content is cut to 20 characters, because some rows hold a whole document.
void PrintTo(const StartUpFailure& row, std::ostream* out)
{
    *out << row.file << " holding " << row.content.substr(0, 20);
}

/// A game that has no first level to show ends, instead of keeping its splash up.
class StartUpFailureTest : public ShellTest, public testing::WithParamInterface<StartUpFailure> {
protected:
    std::string inAssets(const std::string& text) const
    {
        // The text is known only at run time, so fmt has to be told not to check it while
        // compiling. There is a single argument, and a second {} in the same text would ask for
        // another and throw. Each text passed here may therefore hold at most one.
        return fmt::format(fmt::runtime(text), assets.path.string());
    }

    /// What is said of the file, and then the failure.
    std::deque<std::string> said(const std::string& failure) const
    {
        std::deque<std::string> lines;
        // The lines are split before they are filled in, since each has its own {}: the row with
        // the width Infinity and the height NaN has two lines and so two of them. Empty parts are
        // dropped, so a row without `before` expects the failure alone.
        for (const auto part : std::views::split(std::string_view(GetParam().before), '\n'))
            if (!part.empty())
                lines.push_back(inAssets(std::string(part.begin(), part.end())));
        // The failure comes last and is added as it is, as the caller has already put the
        // directory into it.
        lines.push_back(failure);
        return lines;
    }
};

TEST_P(StartUpFailureTest, EndsTheGameAndSaysWhereTheGameLooked)
{
    const auto& [file, content, why, before] = GetParam();
    // One file is replaced, and the other files that the fixture serves stay sound, so what is
    // reported can be traced to this one.
    assets.serve(file, content);
    // For the row whose `why` is "it cannot use {}/empty.dvelevel", this gives "Quillmoor cannot
    // start: it cannot use DIR/empty.dvelevel.", where DIR is the assets directory.
    const std::string message = fmt::format("Quillmoor cannot start: {}.", inAssets(why));
    // The matcher compares the whole message, so a word added before or after it fails as well.
    EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<Error>(message));
    // The same text is recorded in Diagnostics as the failure, apart from the list of reports that
    // led up to it.
    EXPECT_EQ(Diagnostics::instance().failure, message);
    // The box that shows the failure shows what was said of the file too.
    EXPECT_THAT(takeReports(), testing::ElementsAreArray(said(message)));
    // The order counts: first the causes in the order in which they were said, then the failure.
    EXPECT_EQ(Diagnostics::instance().reportsUntilFailure, said(message));
}

// Runs the rows a second time with the Development configuration. The message of the exception is
// left unchecked here, and what is compared is the list kept for the box.
TEST_P(StartUpFailureTest, TheDevelopersBuildShowsTheSameCausesInItsBox)
{
    assets.serve(GetParam().file, GetParam().content);
    const std::string message = fmt::format("Quillmoor cannot start: {}.", inAssets(GetParam().why));
    EXPECT_THROW(start(Configuration::Development), Error);
    // Its log says the causes in its own words, and the box shows the game's.
    EXPECT_EQ(Diagnostics::instance().reportsUntilFailure, said(message));
}

// Well-formed XML of another kind: what the other two descriptors, a level file and a font hold.
const std::string globalsText = "<GlobalDescriptions><globalObject name='Globals'><entity name='Globals'>"
                                "<component name='Data' type='com.dorvik.engine.components.DataComponent'/>"
                                "</entity></globalObject></GlobalDescriptions>";
// This stands in for a globals descriptor in one row below. It names a level file that these tests
// do not serve, which does no harm, as the reader looks for a globalObject and finds none.
const std::string levelsText = "<LevelDescriptions><level index='0' name='Level0'>"
                               "<file filename='levels/level0.dvelevel'/><group name='Scene'/></level>"
                               "</LevelDescriptions>";
// As a levels descriptor this text has a group and a template where levels are expected, and the
// row that uses it expects one line for each tag that does not belong.
const std::string levelText = "<things version='1'><group name='Scene'><objectReference name='Box'/></group>"
                              "<template name='Box'><component name='Spatial'/></template></things>";
// As a level file or a globals descriptor this text offers nothing that either reader looks for,
// so both rows expect the file as a whole to be refused.
const std::string fontText = "<font><info face='score'/><common lineHeight='44'/>"
                             "<pages><page id='0' file='score.png'/></pages><chars count='0'/></font>";
// The two names serve both as the file to replace and as part of the expected texts, so the path
// in a message cannot differ from the path that was served.
const std::string globals = "levels/GlobalsDescriptor.xml";
const std::string levels = "levels/LevelsDescriptor.xml";
// The beginning of a sentence that ends with the file's name and the reason. It holds the one {}
// that its line may have.
const std::string unusable = "The file {}/";

/// A level that holds only its view, of that width and height.
std::string viewOf(const std::string& width, const std::string& height)
{
    // The sides are texts and not numbers, so that a row can write "Infinity", "NaN" or "wide" as
    // a modder might.
    return fmt::format("<things><sceneView name='defaultSceneView'><width>{}</width><height>{}</height>"
                       "</sceneView></things>",
                       width, height);
}

std::string notInALevel(const std::string& tag)
{
    return tag + " is left out: a level holds only file, group and resource entries";
}

// The prefix is left empty, so the tests are listed under the suite's name alone. A row with three
// texts expects no line before the failure, as for a descriptor whose one level has index 1: it
// can be read, but has no level 0. A row with four expects its causes first. The font's text
// served as the globals, for example, gives "The file DIR/levels/GlobalsDescriptor.xml cannot be
// used: It holds no globalObject with an entity." and then the failure that names the same path.
INSTANTIATE_TEST_SUITE_P(
    , StartUpFailureTest,
    testing::Values(
        // A file that is missing could not be read; one that was read, however damaged, cannot be used.
        StartUpFailure{levels, "<levels><level index='0'><file filename='absent.dvelevel'/></level></levels>",
                       "it could not read absent.dvelevel in {}",
                       "Cannot read {}/absent.dvelevel: No such file or directory"},
        StartUpFailure{globals, "<globals", "it cannot use {}/" + globals,
                       "Cannot decode {}/" + globals +
                           ": Malformed XML in line 1: Error parsing start element tag."},
        StartUpFailure{levels, "<levels", "it cannot use {}/" + levels,
                       "Cannot decode {}/" + levels +
                           ": Malformed XML in line 1: Error parsing start element tag."},
        StartUpFailure{levels, "<levels><level index='1'/></levels>", levels + " in {} describes no level 0"},
        StartUpFailure{"empty.dvelevel", "<things", "it cannot use {}/empty.dvelevel",
                       "Cannot decode {}/empty.dvelevel: "
                       "Malformed XML in line 1: Error parsing start element tag."},
        StartUpFailure{globals, fontText, "it cannot use {}/" + globals,
                       unusable + globals + " cannot be used: It holds no globalObject with an entity."},
        StartUpFailure{globals, levelsText, "it cannot use {}/" + globals,
                       unusable + globals + " cannot be used: It holds no globalObject with an entity."},
        StartUpFailure{globals, "<globals><globalObject name='Globals'/></globals>",
                       "it cannot use {}/" + globals,
                       unusable + globals + " cannot be used: It holds no globalObject with an entity."},
        StartUpFailure{
            globals,
            "<globals><globalObject name='Globals'><entity name='Globals'>"
            "<component name='Data' type='no.Such'/></entity></globalObject></globals>",
            "it cannot use {}/" + globals,
            "{}/" + globals +
                ", line 1, entity Globals: the component Data is left out: no class is named no.Such"},
        StartUpFailure{globals,
                       "<globals><globalObject name='Globals'><entity name='Globals'>"
                       "<component name='Data' type='com.dorvik.engine.components.DataComponent'>"
                       "<best type='com.dorvik.engine.scripting.ExpressionReference'>1 +</best>"
                       "</component></entity></globalObject></globals>",
                       "it cannot use {}/" + globals,
                       "{}/" + globals +
                           R"(, line 1, entity Globals: Syntax error in "1 +" at its end: )"
                           "unexpected token"},
        StartUpFailure{
            globals,
            "<globals><globalObject name='Globals'><entity name='Globals'>"
            "<component name='Data' type='com.dorvik.engine.components.DataComponent'>"
            "<best type='int'>lots</best></component></entity></globalObject></globals>",
            "it cannot use {}/" + globals,
            "{}/" + globals +
                ", line 1, entity Globals: the field best is left out: it holds 'lots', which is no number"},
        // An entry that the level leaves out may be the one that brings what the game needs.
        StartUpFailure{
            levels,
            "<levels><level index='0'><file filename='empty.dvelevel'/><fle filename='more.dvelevel'/>"
            "</level></levels>",
            "it cannot use {}/" + levels, "{}/" + levels + ", line 1: " + notInALevel("fle")},
        StartUpFailure{
            levels, "<levels><level index='0'><file filename='empty.dvelevel'/><group/></level></levels>",
            "it cannot use {}/" + levels,
            "{}/" + levels + ", line 1, a group without a name: the group is left out: it has no name"},
        StartUpFailure{
            levels,
            "<levels><level index='0'><file filename='empty.dvelevel'/><resource filename='odd.kind'/>"
            "</level></levels>",
            "it cannot use {}/" + levels,
            "{}/" + levels + ", line 1: the resource odd.kind is left out: it is of no known kind"},
        StartUpFailure{
            levels,
            "<levels><level index='0'><file filename='empty.dvelevel'/><group name='Nope'/></level>"
            "</levels>",
            "it cannot use {}/" + levels,
            "{}/" + levels +
                ", line 1, group Nope: level 0 cannot be built: no level file holds a group named Nope"},
        // Each tag that a level does not hold is said once.
        StartUpFailure{levels, globalsText, "it cannot use {}/" + levels,
                       "{}/" + levels + ", line 1, entity Globals: " + notInALevel("entity") + "\n" +
                           unusable + levels + " cannot be used: Its level 0 names no level file."},
        StartUpFailure{levels, levelText, "it cannot use {}/" + levels,
                       "{}/" + levels + ", line 1, group Scene: " + notInALevel("objectReference") + "\n{}/" +
                           levels + ", line 1, template Box: " + notInALevel("component") + "\n" + unusable +
                           levels + " cannot be used: Its level 0 names no level file."},
        // A view that shows nothing leaves nothing to play.
        StartUpFailure{
            "empty.dvelevel", viewOf("0", "360"), "it cannot use {}/empty.dvelevel",
            "{}/empty.dvelevel, line 1, sceneView defaultSceneView: the view shows nothing: its width "
            "holds '0', which is no finite number above 0"},
        StartUpFailure{
            "empty.dvelevel", viewOf("640", "-1"), "it cannot use {}/empty.dvelevel",
            "{}/empty.dvelevel, line 1, sceneView defaultSceneView: the view shows nothing: its height "
            "holds '-1', which is no finite number above 0"},
        StartUpFailure{
            "empty.dvelevel", viewOf("Infinity", "NaN"), "it cannot use {}/empty.dvelevel",
            "{}/empty.dvelevel, line 1, sceneView defaultSceneView: the view shows nothing: its width "
            "holds 'Infinity', which is no finite number above 0\n"
            "{}/empty.dvelevel, line 1, sceneView defaultSceneView: the view shows nothing: its height "
            "holds 'NaN', which is no finite number above 0"},
        // What is wrong in the view's settings is a fault of its file, as in an entity, and said once.
        StartUpFailure{"empty.dvelevel",
                       "<things><sceneView name='defaultSceneView'>"
                       "<width type='no.such.Number'>640</width><height>360</height></sceneView></things>",
                       "it cannot use {}/empty.dvelevel",
                       "{}/empty.dvelevel, line 1, sceneView defaultSceneView: The class no.such.Number is "
                       "not defined."},
        StartUpFailure{"empty.dvelevel",
                       "<things><sceneView name='defaultSceneView'><depth>3</depth>"
                       "<width>640</width><height>360</height></sceneView></things>",
                       "it cannot use {}/empty.dvelevel",
                       "{}/empty.dvelevel, line 1, sceneView defaultSceneView: the field depth is left out: "
                       "com.dorvik.gpu2D.SceneViewG2D has no field of that name"},
        StartUpFailure{
            "empty.dvelevel", viewOf("wide", "360"), "it cannot use {}/empty.dvelevel",
            "{}/empty.dvelevel, line 1, sceneView defaultSceneView: the field width is left out: it "
            "holds 'wide', which is no number"},
        StartUpFailure{
            "empty.dvelevel", globalsText, "it cannot use {}/empty.dvelevel",
            unusable + "empty.dvelevel cannot be used: It holds no sceneView, entity, template or group."},
        StartUpFailure{
            "empty.dvelevel", fontText, "it cannot use {}/empty.dvelevel",
            unusable + "empty.dvelevel cannot be used: It holds no sceneView, entity, template or group."}));

/// Ends a component and gives the entity a state machine M, whose one state A leads to the target while the
/// property is 0.
std::string machineWith(std::string_view target, std::string_view property = "@D.stoke",
                        std::string_view value = "0", std::string_view defaultState = "")
{
    // The arguments are numbered because the class prefix, {0}, is used repeatedly and the default
    // state, {4}, is written first. With only "B" given, state A gets a transition to B for when
    // @D.stoke reads 0, and the default state's element stays empty. The component M is left open
    // for the caller's text to close, so further fields could follow it.
    return fmt::format(
        "</component><component name='M' type='{0}FSMComponent'><stateMachine type='{0}Machine'>"
        "<defaultState>{4}</defaultState>"
        "<states><A type='{0}BasicState'><transitions><_ type='{0}PropertyTransition'>"
        "<targetState>{1}</targetState><property>{2}</property><value>{3}</value></_>"
        "</transitions></A></states></stateMachine>",
        "com.dorvik.components.stateMachine.", target, property, value, defaultState);
}

/// A template that play spawns, known by its alias.
const std::string snowball = "<template name='Snowball' alias='Flake'><component name='Spatial' "
                             "type='com.dorvik.rendering2D.SimpleSpatialComponent'/></template>";

// One fragment for the fixed level of LevelFaultTest and the line expected for it. Rows fill the
// members by position, so a row that needs `after` or `entries` writes an empty text for those
// before it. The members with defaults leave the level as it is, with one group that brings the
// entity Score.
struct LevelFault {
    /// Within an entity's component, on the sixth line of the level file.
    std::string fault;
    /// What is said of it, after the file's path.
    std::string said;
    /// The entity's attributes beside its name, on the fourth line.
    std::string attributes = {};
    /// What the file holds after the entity, on the sixth line too.
    std::string after = {};
    /// The group's entries, on the third line.
    std::string entries = "<objectReference name='Score'/>";
};

// The expected line is short and differs in nearly all rows, which makes it a better label than
// the markup that causes it.
void PrintTo(const LevelFault& row, std::ostream* out)
{
    *out << row.said;
}

/// What closes the data component and opens a rule, on the sixth line.
const std::string rules = "</component><component name='Rule' type='com.orvane.dve.triggers.RulesComponent'>";

/// A rule's condition that holds the fields.
std::string condition(const std::string& fields)
{
    // Closes the data component, then opens the rule and leaves it open after its list of
    // conditions. An actions list may follow directly, as in the test of what play may bring. The
    // fields stand inside the condition's data, not on the rule itself.
    return rules +
           "<conditionsList><_ type='com.orvane.dve.vos.ConditionDataVO'>"
           "<data type='com.orvane.dve.vos.PropertyConditionData'>" +
           fields + "</data></_></conditionsList>";
}

/// A spatial component, whose members its class fixes, and then a rule that holds the fields.
std::string spatialAnd(const std::string& rule)
{
    // The argument has to begin by closing a component, as `machineWith`, `setter`, `condition`
    // and `rules` do, or it would land inside the spatial. The spatial gives a path something to
    // miss: a data component may gain members in play, so a path to an unknown member of D is no
    // fault, while @Spatial.xx can be refused when the level is built.
    return "</component><component name='Spatial' type='com.dorvik.rendering2D.SimpleSpatialComponent'>" +
           rule;
}

/// A rule's setter that writes 1 through the path.
std::string setter(const std::string& path)
{
    // Built on `rules`, so it closes the component before it and leaves the rule open behind it.
    return rules + "<actionsList><_ type='com.dorvik.triggers.actions.PropertySetter'><property>" + path +
           "</property><source>1</source></_></actionsList>";
}

/// A physics world of this scale.
std::string world(const std::string& scale)
{
    // The scale is a text, so that a row can pass "NaN". The component World is left open, and
    // `shape` relies on this when it goes on by closing it.
    return "</component><component name='World' type='com.dorvik.vesk.VeskManagerComponent'><scale>" + scale +
           "</scale>";
}

/// A physics spatial whose one collision shape is of the kind ("Circle", "Polygon") and has these fields; in
/// a world of the scale, if one is given.
std::string shape(const std::string& kind, const std::string& fields, const std::string& scale = {})
{
    // The world has to come first, since its text ends in an open component that the next one
    // closes. Without a scale there is neither a world nor a spatialManager, and the shape is
    // judged by its own fields alone. With one, the body names World as its manager, so the shape
    // is judged at that scale too.
    return (scale.empty() ? "" : world(scale)) +
           "</component><component name='Body' type='com.dorvik.vesk.VeskSpatialComponent'><collisionShapes>"
           "<_ type='com.dorvik.vesk." +
           kind + "CollisionShape'>" + fields + "</_></collisionShapes>" +
           (scale.empty() ? "" : "<spatialManager componentName='World'/>");
}

std::string polygon(const std::string& vertices)
{
    // Just the corners are given and no world, so the rows that use this are refused while the
    // field is being set.
    return shape("Polygon", "<vertices>" + vertices + "</vertices>");
}

const std::string circleNeeds = "A collision circle needs a finite centre, and a radius that its shapeScale "
                                "leaves at 0.00001 world units or more.";
// Both bounds follow from the numbers in the text. At 0.001 pixels to a unit, a million pixels are
// 1000000000 units, the most that the world holds. At 100000 pixels to a unit, one pixel is
// 0.00001 units, the finest that it tells apart.
const std::string scaleRange =
    "The scale must be from 0.001 to 100000 pixels to a world unit: the world holds "
    "nothing past 1000000000 units, nor finer than 0.00001, and a level needs a "
    "million pixels held and one told apart.";

/// The game cannot tell what it can do without, so whatever a level file leaves out ends it.
class LevelFaultTest : public ShellTest, public testing::WithParamInterface<LevelFault> {};

// The start must end even though the rest of the level could be built, and the one line said
// before that must point at the place where the fault is written.
TEST_P(LevelFaultTest, NamesTheFaultWhereItIsWrittenAndEndsTheGame)
{
    // The level brings the group Scene by name, so the entries on the level file's third line
    // decide what is built.
    assets.serve("levels/LevelsDescriptor.xml",
                 "<levels><level><file filename='empty.dvelevel'/><group name='Scene'/></level></levels>");
    assets.serve("empty.dvelevel",
                 "<things>\n<sceneView name='defaultSceneView'/>\n"
                 "<group name='Scene'>" +
                     GetParam().entries +
                     "</group>\n"
                     "<entity name='Score'" +
                     GetParam().attributes +
                     ">\n"
                     "<component name='D' type='com.dorvik.engine.components.DataComponent'>\n" +
                     GetParam().fault + "</component></entity>" + GetParam().after + "</things>");
    const std::string level = assets.path.string() + "/empty.dvelevel";
    // The message names only the file, whichever row it is. The place and the cause are in the
    // line before it.
    const std::string message = fmt::format("Quillmoor cannot start: it cannot use {}.", level);
    EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<Error>(message));
    // Exactly two lines are allowed, so a fault that is said twice, or that brings a second
    // complaint with it, fails the row.
    EXPECT_THAT(takeReports(), testing::ElementsAre(level + ", " + GetParam().said, message));
}

// Each `said` begins with the line that the fixed level gives its fault: 3 for the group's
// entries, 4 for the entity's attributes, 5 for the data component and 6 for the fragment and what
// stands after the entity. In the first row the asterisk is the 20th character of "setPoint( 315,
// 35 +* 2 )", counted from one. In the row that compares @Spatial.x with 1.50, the number reads
// 1.5, so the two texts could not be equal and the transition is refused at the start.
INSTANTIATE_TEST_SUITE_P(
    , LevelFaultTest,
    testing::Values(
        LevelFault{
            "<at type='com.dorvik.engine.scripting.ExpressionReference'>setPoint( 315, 35 +* 2 )</at>",
            R"-(line 6, entity Score: Syntax error in "setPoint( 315, 35 +* 2 )" at character 20 ("*"): )-"
            "unexpected token"},
        LevelFault{"<lives type='no.such.Number'>3</lives>",
                   "line 6, entity Score: The class no.such.Number is not defined."},
        LevelFault{"</component><component name='Shape' type='no.such.Shape'>",
                   "line 6, entity Score: the component Shape is left out: no class is named no.such.Shape"},
        LevelFault{"", "line 4, entity Score: it is left out: no template is named Base", " template='Base'"},
        LevelFault{"", "line 6, template B: it is left out: the template A is built on itself (A on B on A)",
                   " template='A'", "<template name='A' template='B'/><template name='B' template='A'/>"},
        LevelFault{"</component><component name='Shape'>",
                   "line 6, entity Score: the component Shape is left out: it names no type, and no template "
                   "gives the entity a component of that name"},
        LevelFault{
            "</component><component name='Spatial' type='com.dorvik.rendering2D.SimpleSpatialComponent'>"
            "<updatePriorty>0</updatePriorty>",
            "line 6, entity Score: the field updatePriorty is left out: "
            "com.dorvik.rendering2D.SimpleSpatialComponent has no field of that name"},
        LevelFault{
            "</component><component name='Spatial' type='com.dorvik.rendering2D.SimpleSpatialComponent'>"
            "<registerForTicks>maybe</registerForTicks>",
            "line 6, entity Score: the field registerForTicks is left out: it holds 'maybe', which is "
            "neither "
            "true nor false"},
        LevelFault{"<lives type='int'>three</lives>",
                   "line 6, entity Score: the field lives is left out: it holds 'three', which is no number"},
        LevelFault{
            rules + "<actionsList><_ type='com.orvane.dve.triggers.actions.TimerAction'>"
                    "<repeatCount>one</repeatCount></_></actionsList>",
            "line 6, entity Score: the field repeatCount is left out: it holds 'one', which is no number"},
        LevelFault{"</component><component name='Body' type='com.dorvik.vesk.VeskSpatialComponent'>"
                   "<bodyType>SOLID</bodyType>",
                   "line 6, entity Score: the field bodyType is left out: it holds 'SOLID', which is no name "
                   "of a member of com.dorvik.vesk.BodyTypeEnum"},
        // A text field that takes a few texts names them.
        LevelFault{
            condition("<inputType>Expression</inputType>"),
            "line 6, entity Score: the field inputType is left out: it holds 'Expression', which is none "
            "of 'PropertyReference' and 'ExpressionReference'"},
        LevelFault{
            condition("<conditionalOperand>=&gt;</conditionalOperand>"),
            "line 6, entity Score: the field conditionalOperand is left out: it holds '=>', which is none "
            "of '=', '!=', '>', '>=', '<', '<=', 'true', 'false', 'isset' and 'isnotset'"},
        LevelFault{
            rules + "<conditionsRule>all</conditionsRule>",
            "line 6, entity Score: the field conditionsRule is left out: it holds 'all', which is none of "
            "'ALL' and 'ANY'"},
        LevelFault{
            "<table type='Dictionary'><_>1</_></table>",
            "line 6, entity Score: the item _ is left out: an item of a dictionary is named by its key, "
            "after one leading underscore"},
        LevelFault{"", "line 3, group Scene: Scor is left out: no entity or template is named so", "", "",
                   "<objectReference name='Score'/><objectReference name='Scor'/>"},
        LevelFault{"", "line 3, group Scene: the group Scene cannot be built: no group is named Extra", "",
                   "", "<objectReference name='Score'/><groupReference name='Extra'/>"},
        LevelFault{"",
                   "line 3, group Scene: objectRef is left out: a group holds only objectReference and "
                   "groupReference entries",
                   "", "", "<objectReference name='Score'/><objectRef name='Score'/>"},
        LevelFault{"<friend nameReference='Nobody'/>",
                   "line 6, entity Score: the field friend is left out: no entity is named Nobody"},
        LevelFault{"<data componentReference='Nobody' componentName='D'/>",
                   "line 6, entity Score: the field data is left out: no entity is named Nobody"},
        // An element without a reference would make a component that is on no entity.
        LevelFault{
            "</component><component name='Animation' type='com.dorvik.rendering2D.AnimationController'>"
            "<animations><idle><spriteSheet/></idle></animations>",
            "line 6, entity Score: the field spriteSheet is left out: it takes a component, which only "
            "componentName or componentReference names"},
        // The same where the file names the component's class, and the field declares none.
        LevelFault{"<friend type='com.dorvik.rendering2D.SimpleSpatialComponent'/>",
                   "line 6, entity Score: the field friend is left out: it takes a component, which only "
                   "componentName or componentReference names"},
        // A key of the table misspelt leaves the default without its animation.
        LevelFault{
            "</component><component name='Animation' type='com.dorvik.rendering2D.AnimationController'>"
            "<defaultAnimation>Riding</defaultAnimation><animations><Ridin><loop>true</loop></Ridin>"
            "<Hurt><loop>false</loop></Hurt></animations>",
            "line 6, entity Score: the default animation is never played: the animation controller Animation "
            "has no animation Riding, only Ridin, Hurt"},
        LevelFault{
            "</component><component name='World' type='com.dorvik.gpu2D.DisplayObjectSceneG2D'>"
            "<sceneViewName>defaultSceneVie</sceneViewName>",
            "line 6, entity Score: the scene World shows nothing: no scene view is named defaultSceneVie"},
        LevelFault{"<stoke type='int'>1</stoke>" + machineWith("B"),
                   "line 6, entity Score: the transition from A is never taken: the state machine M has no "
                   "state B, only A"},
        LevelFault{"<stoke type='int'>1</stoke>" + machineWith("A", "@D.stok"),
                   "line 6, entity Score: the transition from A to A is never taken: the path @D.stok leads "
                   "nowhere, as the component D has no member stok"},
        LevelFault{
            "<stoke type='int'>1</stoke>" + machineWith("A", "#Nobody.D.stoke"),
            "line 6, entity Score: the transition from A to A is never taken: the path #Nobody.D.stoke "
            "leads nowhere, as no entity or template is named Nobody"},
        LevelFault{"<stoke type='int'>1</stoke>" + machineWith("A", "@D.stoke", "0", "B"),
                   "line 6, entity Score: the default state is never entered: the state machine M has no "
                   "state B, only A"},
        // A transition compares text forms, and a number has but one: 1.5, never 1.50 or zero.
        LevelFault{"<stoke type='int'>1</stoke>" + machineWith("A", "@D.stoke", "zero"),
                   "line 6, entity Score: the transition from A to A is never taken: the path @D.stoke leads "
                   "to a number, and no number reads zero"},
        LevelFault{spatialAnd(machineWith("A", "@Spatial.x", "1.50")),
                   "line 6, entity Score: the transition from A to A is never taken: the path @Spatial.x "
                   "leads to a number, and no number reads 1.50"},
        // What a template spawns is known by its name or alias, with the components that it describes.
        LevelFault{machineWith("A", "#Snowbal.Spatial.x"),
                   "line 6, entity Score: the transition from A to A is never taken: the path "
                   "#Snowbal.Spatial.x leads nowhere, as no entity or template is named Snowbal",
                   "", snowball},
        LevelFault{machineWith("A", "#Snowball.Nope.x"),
                   "line 6, entity Score: the transition from A to A is never taken: the path "
                   "#Snowball.Nope.x leads nowhere, as what the template Snowball spawns has no component "
                   "Nope",
                   "", snowball},
        LevelFault{"<a objectReference='E0'/>",
                   "line 4, entity Score: its objectReferences, and theirs, would build more than 100000 "
                   "entities: those past that are left out",
                   "", dve::test::markup::fanOfTemplates(17)},
        // What the bound leaves out after it is named with it, and what refers to that is not said again.
        LevelFault{
            "<box nameReference='Box'/>",
            "line 6, entity Fan: its objectReferences, and theirs, would build more than 100000 "
            "entities: those past that are left out, among them Box",
            "",
            "<entity name='Fan'><component name='D' type='com.dorvik.engine.components.DataComponent'>"
            "<a objectReference='E0'/></component></entity><entity name='Box'/>" +
                dve::test::markup::fanOfTemplates(17),
            "<objectReference name='Score'/><objectReference name='Fan'/><objectReference name='Box'/>"},
        // A group that brings itself, or another twice, would build its entities again.
        LevelFault{
            "",
            "line 3, group Scene: the group Scene cannot be built: the group Scene brings itself (Scene "
            "brings Scene)",
            "", "", "<objectReference name='Score'/><groupReference name='Scene'/>"},
        LevelFault{
            "",
            "line 6, group Other: the group Other cannot be built: the group Scene brings itself (Scene "
            "brings Other brings Scene)",
            "", "<group name='Other'><groupReference name='Scene'/></group>",
            "<objectReference name='Score'/><groupReference name='Other'/>"},
        LevelFault{"",
                   "line 3, group Scene: the group Scene cannot be built: the group Other is brought twice",
                   "", "<group name='Other'><objectReference name='Score'/></group>",
                   "<groupReference name='Other'/><groupReference name='Other'/>"},
        LevelFault{"",
                   "line 3, group Scene: Score is left out here: the entity Score is built already, and a "
                   "second of its name would stand in its place",
                   "", "", "<objectReference name='Score'/><objectReference name='Score'/>"},
        // What the modder wrote in the second component of a name would be lost.
        LevelFault{"</component><component name='D' type='com.dorvik.engine.components.DataComponent'>",
                   "line 6, entity Score: the component D is left out: the entity has a component of that "
                   "name already"},
        LevelFault{"",
                   "line 5, entity Score: the component D is left out: the entity has a component of that "
                   "name already",
                   " template='Base'",
                   "<template name='Base'><component name='D' "
                   "type='com.dorvik.engine.components.DataComponent'/></template>"},
        LevelFault{
            "<list type='Array'><_-1>1</_-1></list>",
            "line 6, entity Score: the item _-1 is left out: an item of a list is _, or _ and its index, "
            "a whole number below 1048576"},
        LevelFault{
            "<list type='Array'><_99999999999999999999>1</_99999999999999999999></list>",
            "line 6, entity Score: the item _99999999999999999999 is left out: an item of a list is _, or "
            "_ and its index, a whole number below 1048576"},
        LevelFault{
            "<list type='Array'><_1.5>1</_1.5></list>",
            "line 6, entity Score: the item _1.5 is left out: an item of a list is _, or _ and its index, "
            "a whole number below 1048576"},
        LevelFault{
            "<list type='Array'><_2000000000>1</_2000000000></list>",
            "line 6, entity Score: the item _2000000000 is left out: an item of a list is _, or _ and its "
            "index, a whole number below 1048576"},
        // Such a shape would meet nothing.
        LevelFault{
            polygon("<_><x>1</x><y>2</y></_>"),
            "line 6, entity Score: the field vertices is left out: it cannot be set to '(x=1, y=2)': A "
            "collision polygon needs three corners or more that enclose an area."},
        LevelFault{polygon("<_><x>0</x><y>0</y></_><_><x>1</x><y>1</y></_><_><x>2</x><y>2</y></_>"),
                   "line 6, entity Score: the field vertices is left out: it cannot be set to "
                   "'(x=0, y=0),(x=1, y=1),(x=2, y=2)': "
                   "A collision polygon needs three corners or more that enclose an area."},
        // A shape of no area would meet nothing, and a world past its scale's bounds holds no level.
        LevelFault{shape("Circle", "<radius>0</radius>"),
                   "line 6, entity Score: the field radius is left out: it cannot be set to '0': " +
                       circleNeeds},
        LevelFault{
            shape("Circle",
                  "<position><x>NaN</x><y>0</y></position><shapeScale><x>1</x><y>1</y></shapeScale>"),
            "line 6, entity Score: the field position is left out: it cannot be set to '(x=NaN, y=0)': " +
                circleNeeds},
        LevelFault{
            shape("Circle", "<shapeScale><x>-1</x><y>1</y></shapeScale>"),
            "line 6, entity Score: the field shapeScale is left out: it cannot be set to '(x=-1, y=1)': " +
                circleNeeds},
        LevelFault{
            shape("Polygon", "<vertices><_><x>0</x><y>0</y></_><_><x>1</x><y>0</y></_><_><x>0</x><y>1</y>"
                             "</_></vertices><shapeScale><x>NaN</x><y>1</y></shapeScale>"),
            "line 6, entity Score: the field shapeScale is left out: it cannot be set to '(x=NaN, y=1)': "
            "A collision polygon needs three corners or more that enclose an area."},
        LevelFault{
            shape("Circle", "<radius>0.5</radius>", "100000"),
            "line 6, entity Score: the collision shape is left out: it has no area in a world of scale "
            "100000. " +
                circleNeeds},
        LevelFault{world("0"),
                   "line 6, entity Score: the field scale is left out: it cannot be set to '0': " +
                       scaleRange},
        LevelFault{world("1000000"),
                   "line 6, entity Score: the field scale is left out: it cannot be set to '1000000': " +
                       scaleRange},
        LevelFault{world("NaN"),
                   "line 6, entity Score: the field scale is left out: it cannot be set to 'NaN': " +
                       scaleRange},
        // What the class of a component does not have, play cannot add.
        LevelFault{
            spatialAnd(setter("@Spatial.xx")),
            "line 6, entity Score: the setter sets nothing: the path @Spatial.xx leads nowhere, as the "
            "component Spatial has no member xx"},
        // A spawn of a template that nothing has, in a rule and in an action that runs a list of its own.
        LevelFault{rules + "<actionsList><_ type='com.orvane.dve.triggers.actions.SpawnEntity'>"
                           "<entityName>Nope</entityName></_></actionsList>",
                   "line 6, entity Score: the spawn makes nothing: no entity or template is named Nope"},
        LevelFault{rules + "<actionsList><_ type='com.orvane.dve.triggers.actions.ConditionalTriggerAction'>"
                           "<actionsList><_ type='com.orvane.dve.triggers.actions.SpawnEntity'>"
                           "<entityName>Nope</entityName></_></actionsList></_></actionsList>",
                   "line 6, entity Score: the spawn makes nothing: no entity or template is named Nope"},
        LevelFault{
            spatialAnd(rules + "<actionsList><_ type='com.dorvik.triggers.actions.MethodInvoker'>"
                               "<methodReference>@Spatial.paus</methodReference></_></actionsList>"),
            "line 6, entity Score: the call calls nothing: the path @Spatial.paus leads nowhere, as the "
            "component Spatial has no member paus"},
        LevelFault{spatialAnd(condition("<toProperty>#Score.Spatial.xx</toProperty>")),
                   "line 6, entity Score: the condition tests nothing: the path #Score.Spatial.xx leads "
                   "nowhere, as the component Spatial of Score has no member xx"},
        LevelFault{spatialAnd(condition("<valueProperty>@Spatial.xx.y</valueProperty>")),
                   "line 6, entity Score: the condition compares with nothing: the path @Spatial.xx.y leads "
                   "nowhere, as the component Spatial has no member xx"},
        LevelFault{spatialAnd("</component><component name='Map' type='com.orvane.dve.triggers."
                              "LogicMapComponent'><stateMachineReference>@Spatial.size.z"
                              "</stateMachineReference>"),
                   "line 6, entity Score: the logic map follows no state machine: the path @Spatial.size.z "
                   "leads nowhere, as the member size has no member z"}));

/// A data component may gain a member in play, and an entity may be spawned: a rule's path to either is no
/// fault of the file, nor is a transition's to what a template spawns, which reads it while one is there. A
/// write that finds no member is said once, where the path is written.
TEST_F(ShellTest, WhatPlayMayBringIsNoFaultOfTheLevelAndAWriteToNothingIsSaidOnce)
{
    // A is left for B once the spawned entity's x reads 40.
    std::string machine = machineWith("B", "#Flake.Spatial.x", "40", "A");
    // `machineWith` writes the state A alone, so B is put in behind it, just before the list of
    // states closes. Without B the transition's target would itself be a fault and end the start.
    machine.insert(machine.find("</states>"), "<B type='com.dorvik.components.stateMachine.BasicState'/>");
    // This serves the descriptor again because the fixture's own level brings no group, and Score
    // would then not be built.
    assets.serve("levels/LevelsDescriptor.xml",
                 "<levels><level><file filename='empty.dvelevel'/><group name='Scene'/></level></levels>");
    assets.serve("empty.dvelevel",
                 "<things>\n<sceneView name='defaultSceneView'/>\n"
                 "<group name='Scene'><objectReference name='Score'/></group>\n"
                 "<entity name='Score'>\n"
                 "<component name='D' type='com.dorvik.engine.components.DataComponent'><stoke>1</stoke>\n" +
                     condition("<toProperty>@D.stok</toProperty><conditionalOperand>isnotset"
                               "</conditionalOperand>") +
                     "<actionsList><_ type='com.dorvik.triggers.actions.PropertySetter'>\n"
                     "<property>@D.stok</property><source>1</source></_>"
                     "<_ type='com.dorvik.triggers.actions.PropertySetter'>"
                     "<property>#Later.Spatial.x</property><source>1</source></_></actionsList>" +
                     machine + "</component></entity>" + snowball + "</things>");
    // Starting at all is the first half of the claim: three paths lead to nothing at this point,
    // and none of them may end the game.
    start();
    // The frames give the rule time to run its two writes before anything is spawned.
    frames(5);
    // The entity is made by the template's name, while the machine's path uses the alias Flake, so
    // the alias has to lead to what was spawned.
    const Ref<IEntity> flake = DVE::makeEntity("Snowball");
    // The number 40 reads "40", which is the text that the transition waits for.
    flake->setProperty(makeRef<PropertyReference>("@Spatial.x"), 40);
    frames(2);
    // Reaching B shows that the path, which found nothing at the start, is read again later and
    // was not given up.
    EXPECT_EQ(DVE::lookupEntity("Score")->getProperty(makeRef<PropertyReference>("@M.currentState")),
              Value("B"));
    // The list compared with this prefix holds one line for each of the two writes and none for
    // the condition or the transition, although the frames left time for more.
    const std::string level = assets.path.string() + "/empty.dvelevel, line 7, entity Score: ";
    EXPECT_THAT(
        takeReports(),
        testing::ElementsAre(
            level + "nothing is set: the path @D.stok leads nowhere, as the component D has no member stok",
            level + "Could not resolve named object named 'Later' for property '#Later.Spatial.x'"));
}

/// What a level's first group names, its second brings: it is no fault.
TEST_F(ShellTest, WhatALaterGroupOfTheLevelBringsIsNoFault)
{
    // The groups are listed in the order in which they are to be brought, so Later does not exist
    // yet when Score is built.
    assets.serve("levels/LevelsDescriptor.xml", "<levels><level><file filename='empty.dvelevel'/><group "
                                                "name='First'/><group name='Second'/></level></levels>");
    // Score points ahead in two ways, by a nameReference in its data and by the path of its
    // transition. Both must wait for the level's last group before they are judged. The transition
    // leads from A back to A, so its target needs no second state.
    assets.serve("empty.dvelevel",
                 "<things><sceneView name='defaultSceneView'/>"
                 "<group name='First'><objectReference name='Score'/></group>"
                 "<group name='Second'><objectReference name='Later'/></group>"
                 "<entity name='Score'><component name='D' type='com.dorvik.engine.components.DataComponent'>"
                 "<stoke type='int'>1</stoke><friend nameReference='Later'/>" +
                     machineWith("A", "#Later.D.stoke") +
                     "</component></entity>"
                     "<entity name='Later'><component name='D' "
                     "type='com.dorvik.engine.components.DataComponent'><stoke type='int'>0</stoke>"
                     "</component></entity></things>");
    start();
    EXPECT_THAT(takeReports(), testing::IsEmpty());
    // It is not enough that nothing was said: the field must hold the entity itself, filled in
    // once Later was built.
    EXPECT_EQ(DVE::lookupEntity("Score")->getProperty(makeRef<PropertyReference>("@D.friend")),
              Value(DVE::lookupEntity("Later")));
}

TEST_F(ShellTest, EveryListedTypeIsFindableAndEveryOfferedOneCanBeMade)
{
    start();
    // The lists are made and dropped at once, as the test needs only what making them leaves in
    // the registrar. They have to be made before the loop below reads the registrations.
    makeRef<DVEClassList>();
    makeRef<GamesCoreClassList>();
    makeRef<AdmobClassList>();
    // The material table is offered beside the components, but there is only ever the one that `instance`
    // makes.
    const Class& singleton = VeskMaterialManager::instance().objectClass();
    // Rows of the kinds GENERIC and EVENTS are passed over, and so is the material table. For the
    // others, `construct` must make an object without throwing, and the class's name is shown for
    // one that does not.
    for (const auto& row : ClassRegistrar::instance().registrations())
        if (row.kind != ClassRegistrarTypes::GENERIC && row.kind != ClassRegistrarTypes::EVENTS &&
            row.type != &singleton)
            EXPECT_NO_THROW(row.type->construct()) << row.type->name();
}

} // namespace
} // namespace quillmoor::test

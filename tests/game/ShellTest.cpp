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

#include <gmock/gmock.h>

namespace quillmoor::test {
namespace {

using namespace dve;

/// The game's shell over a level that holds only its view.
class ShellTest : public testing::Test, public GameRig {
protected:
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
        return dynamic_cast<Screen&>(*DVE::screenManager().get(name));
    }

    void runIntoTheFade()
    {
        stage.addChild(makeRef<Quillmoor>());
        frames(30);
    }
};

TEST_F(ShellTest, TheSplashKeepsFadingThroughAResizeAndThenUncoversTheGame)
{
    runIntoTheFade();
    const SplashScreen& splash = screen<SplashScreen>("splash");
    const double alpha = splash.splashContainer()->alpha();
    stage.setStageSize(800, 480);
    frame();
    ASSERT_EQ(splash.numChildren(), 1);
    EXPECT_EQ(splash.getChildAt(0)->getBounds(nullptr).center(), (Point{400, 240}));
    EXPECT_LT(splash.getChildAt(0)->alpha(), alpha);

    frames(60);
    EXPECT_EQ(DVE::screenManager().getCurrentScreen(), &screen<IScreen>("game"));
    EXPECT_EQ(splash.parent(), nullptr);
}

TEST_F(ShellTest, ACoveredSplashPopsNothingAndGoesOnceItIsUncovered)
{
    runIntoTheFade();
    ScreenManager& screens = DVE::screenManager();
    screens.registerScreen("cover", makeRef<BaseScreen>());
    screens.push("cover");
    frames(90);
    EXPECT_EQ(screens.getCurrentScreen(), screens.get("cover"));

    screens.pop();
    frames(90);
    EXPECT_EQ(screens.getCurrentScreen(), screens.get("game"));
}

TEST_F(ShellTest, ReloadingTheLevelReusesTheViewAndGivesItTheDesignSizeAgain)
{
    start();
    const Ref<SceneViewG2D> view = screen<GameScreen>("game").currentLevelScreen->gameView;
    stage.setStageSize(1280, 720);
    EXPECT_EQ(view->width(), 1280);

    DVE::levelManager().loadLevel(0, true);
    frames(5);
    EXPECT_EQ(screen<GameScreen>("game").currentLevelScreen->gameView, view);
    EXPECT_EQ(view->width(), 640);
}

TEST_F(ShellTest, AGlobalObjectWithoutAnEntityBuildsNothing)
{
    assets.serve("levels/GlobalsDescriptor.xml", "<globals><globalObject name='Globals'/></globals>");
    start();
    EXPECT_EQ(DVE::lookup("Globals"), nullptr);
    EXPECT_THAT(takeReports(), testing::IsEmpty());
}

struct StartUpFailure {
    std::string file;
    std::string content;
    std::string why;
};

/// A game that has no first level to show ends, instead of keeping its splash up.
class StartUpFailureTest : public ShellTest, public testing::WithParamInterface<StartUpFailure> {};

TEST_P(StartUpFailureTest, EndsTheGameAndSaysWhereTheGameLooked)
{
    const auto& [file, content, why] = GetParam();
    assets.serve(file, content);
    const std::string message =
        fmt::format("Quillmoor cannot start: {}.", fmt::format(fmt::runtime(why), assets.path.string()));
    EXPECT_THAT([&] { start(); }, testing::ThrowsMessage<Error>(message));
    EXPECT_EQ(Diagnostics::instance().failure, message);
    EXPECT_THAT(takeReports(), testing::Contains(message));
}

INSTANTIATE_TEST_SUITE_P(
    , StartUpFailureTest,
    testing::Values(StartUpFailure{"levels/GlobalsDescriptor.xml", "<globals",
                                   "it could not read levels/GlobalsDescriptor.xml in {}"},
                    StartUpFailure{"levels/LevelsDescriptor.xml", "<levels",
                                   "it could not read levels/LevelsDescriptor.xml in {}"},
                    StartUpFailure{"levels/LevelsDescriptor.xml", "<levels><level index='1'/></levels>",
                                   "levels/LevelsDescriptor.xml in {} describes no level 0"},
                    StartUpFailure{"empty.dvelevel", "<things", "it could not read empty.dvelevel in {}"}));

TEST_F(ShellTest, EveryListedTypeIsFindableAndEveryOfferedOneCanBeMade)
{
    start();
    makeRef<DVEClassList>();
    makeRef<GamesCoreClassList>();
    makeRef<AdmobClassList>();
    // The material table is offered beside the components, but there is only ever the one that `instance`
    // makes.
    const Class& singleton = VeskMaterialManager::instance().objectClass();
    for (const auto& row : ClassRegistrar::instance().registrations())
        if (row.kind != ClassRegistrarTypes::GENERIC && row.kind != ClassRegistrarTypes::EVENTS &&
            row.type != &singleton)
            EXPECT_NO_THROW(row.type->construct()) << row.type->name();
}

} // namespace
} // namespace quillmoor::test

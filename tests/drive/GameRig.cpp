/*
 * Starts the game, or the engine alone, on a stage whose frames are stepped by hand, and lets a
 * caller pass time, tap, and read or change engine state. `start` or `startBare` comes before
 * `ticks` and `tap`, which count on the engine's process manager. Time is measured in frames and
 * ticks, not by a clock.
 */
#include "drive/GameRig.h"

#include "engine/DVE.h"
#include "engine/EngineTypes.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/scripting/ExpressionReference.h"
#include "game/screens/BasicG2DGameScreen.h"
#include "platform/input/TouchSource.h"
#include "platform/stage/Diagnostics.h"
#include "screens/ScreenManager.h"

namespace quillmoor::test {

using namespace dve;

GameRig::GameRig(ScreenSize screen)
{
    stage.setStageSize(screen.width, screen.height);
}

GameRig::~GameRig()
{
    // The flag is static and outlives the rig, so it is cleared for whatever runs next in the same
    // process.
    DVE::IS_SHIPPING_BUILD = false;
}

void GameRig::start(Configuration configuration)
{
    const auto game = makeRef<Quillmoor>(configuration);
    _game = game;
    stage.addChild(game);

    ScreenManager& screens = DVE::screenManager();
    const Diagnostics& diagnostics = Diagnostics::instance();
    // The limit counts stepped frames, 30 times the frame rate, so a stuck splash ends in an
    // error. A failure ends the wait early and is thrown below with its own text.
    for (int waited = 0; screens.getCurrentScreen() == screens.get("splash") && !diagnostics.hasFailed();
         ++waited) {
        if (waited == 30 * Stage::frameRate)
            throw Error("The game did not get past its splash screen.");
        frame();
    }
    if (diagnostics.hasFailed())
        throw Error(diagnostics.failure);
}

void GameRig::startBare(Configuration configuration)
{
    DVE::IS_SHIPPING_BUILD = configuration == Configuration::Shipping;
    registerEngineTypes();
    const auto mainClass = makeRef<Sprite>();
    stage.addChild(mainClass);
    DVE::startup(mainClass.get());
    // The loop's first frame only takes the time.
    frame(0);
}

void GameRig::setUpSceneView()
{
    if (!_sceneView) {
        _sceneView = makeRef<SceneViewG2D>();
        stage.addChild(_sceneView);
    }
    BasicG2DGameScreen::setUpView(_sceneView);
}

void GameRig::ticks(int count)
{
    // Watches the tick counter because a frame need not run exactly one tick; a count of 0 runs no
    // frame.
    const std::uint64_t end = DVE::processManager().tickCount() + count;
    while (DVE::processManager().tickCount() < end)
        frame();
}

void GameRig::tap(Point position)
{
    // Four ticks between down and up let the game see the press before the lift, and four more let
    // it act on the lift.
    TouchSource::instance().begin(0, position);
    ticks(4);
    TouchSource::instance().end(0, position);
    ticks(4);
}

Value GameRig::evaluate(const std::string& expression)
{
    return makeRef<ExpressionReference>()->eval(expression)->lastValue();
}

namespace {

/// A reference to the path, which must resolve from the entity.
Ref<PropertyReference> resolving(IEntity& asker, const std::string& path)
{
    auto reference = makeRef<PropertyReference>(path);
    if (!asker.doesPropertyExist(reference))
        throw Error(fmt::format("The path {} does not resolve.", path));
    return reference;
}

} // namespace

Value GameRig::get(const std::string& path)
{
    const auto asker = allocateEntity();
    return asker->getProperty(resolving(*asker, path));
}

void GameRig::set(const std::string& path, const Value& value)
{
    const auto asker = allocateEntity();
    asker->setProperty(resolving(*asker, path), value);
}

} // namespace quillmoor::test

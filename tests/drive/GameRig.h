#pragma once

#include "game/Quillmoor.h"
#include "game/launch/ScreenSize.h"
#include "gpu2D/scene/SceneViewG2D.h"
#include "support/PlatformRig.h"

namespace quillmoor::test {

/// The real game on a platform that is driven by hand. Change the platform (seed, stores, assets) first, then
/// call `start`.
class GameRig : public dve::test::PlatformRig {
public:
    explicit GameRig(ScreenSize screen = {});
    ~GameRig();

    /// Puts the game on the stage and runs until the splash has gone; an `Error` if it stays, or if the game
    /// fails to start.
    void start(Configuration configuration = Configuration::Shipping);
    /// Starts the engine with every type registered, and no game.
    void startBare(Configuration configuration = Configuration::Shipping);

    /// Without a game, which makes its own: the GPU scene view, set up as the level files read so far ask.
    /// The first call makes it, at the stage's size.
    void setUpSceneView();

    /// Runs frames until so many more ticks have run.
    void ticks(int count);
    /// A finger that goes down, stays for a few ticks and lifts.
    void tap(dve::Point position);

    /// Any failure throws, in either configuration.
    static dve::Value evaluate(const std::string& expression);
    /// Through a path from a named entity or a template; an `Error` if the path does not resolve.
    static dve::Value get(const std::string& path);
    static void set(const std::string& path, const dve::Value& value);

    /// Null until `start`.
    dve::Ref<Quillmoor> game() const { return _game.lock(); }

private:
    dve::Weak<Quillmoor> _game;
    dve::Ref<dve::SceneViewG2D> _sceneView;
};

} // namespace quillmoor::test

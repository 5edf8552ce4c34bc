#include "game/content/characters/Characters.h"

namespace quillmoor {

namespace {

constexpr const char* waitingPlace = "setPoint( -175, 130)";

/// An egg starts the flight, by setting the state "Moving".
void addFlight(Template& helper)
{
    const std::string state = "@FrostlyState.currentState";
    const auto animate = [](const char* name) {
        return set("@FrostlyAnimations.currentAnimationName", name);
    };

    helper.property("speed", 150);
    helper.stateMachine("FrostlyState", "Still", {{"Still"}, {"Moving"}});
    helper.logicMap("Logic_FrostlyState", "@FrostlyState")
        .on("Still", animate("Still"))
        .on("Moving", animate("Flight"));
    helper.rule("Logic_InitializeMotion")
        .whenAll(is(state, "Moving"))
        .then(setVelocity("setPoint(Self.Properties.speed , 5)"), tilt());
    helper.rule("Logic_ExitScreen")
        .whenAll(above("@Spatial.x", "#Game.Screen.width"))
        .then(stopMoving(), set(state, "Still"), moveBodyTo(waitingPlace));
    // The end of a run takes the helper back to its waiting place, as leaving the stage does, instead of
    // leaving it hidden where it stopped. Hidden, its sensor still met the flakes, and on the medium and
    // small screens it is placed again only in the first tick of the next run, after the flakes, which tick
    // before it, have counted the touches that began as that run was loaded: a flake that had drifted onto it
    // paid 250 as the run began.
    followGame(helper).on(gameOver, set("#TestFrostly.FrostlyState.currentState", "Still"), stopMoving(),
                          moveBodyTo(waitingPlace), hide());
}

void addWaitingPlaces(Template& helper)
{
    onScreen(helper, Screen::Large, "SetInitialPosition_LRG")
        .whenAll(gameIs(gameLoaded))
        .then(moveBodyTo(waitingPlace), show());
    onMediumScreen(helper)
        .whenAll(gameIs(gameRunning))
        .then(scaleBodyTo(0.85), scaleTo(0.85), moveBodyTo("setPoint(-175 , 20)"), show());
    helper.rule("Logic_Scale_Small")
        .whenAll(atLeast("#Globals.Data.ScreenSize", static_cast<int>(Screen::Small)), gameIs(gameRunning))
        .then(scaleTo(0.6), scaleBodyTo(0.6), moveBodyTo("setPoint( -175 , 45)"), show());
}

} // namespace

Template flyingHelper()
{
    Template helper("TestFrostly");
    helper.body({{-166.55, 126.6}, {88, 78}}, {.type = "FlyBirdBlue",
                                               .collidesWith = {"SnowColored"},
                                               .radius = 69.85699678629192,
                                               .center = {-11, -7},
                                               .isSensor = true});
    helper.sprite({atlasOne, 60}, {.zIndex = 29, .pivot = {44, 39}});
    helper.animations("FrostlyAnimations", "Still",
                      {{"Flight", 60, 77, 16}, {"Still", 60, 60, 1, playsOnce}});
    addFlight(helper);
    addWaitingPlaces(helper);
    return helper;
}

} // namespace quillmoor

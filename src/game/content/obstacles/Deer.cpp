/*
 * Builds the deer, whose state machine decides whether it crosses, hurts or flees. Brave makes it
 * ready for the shared cycle; a snowball makes it Scared, which turns off its danger and sends it
 * away. Getting left of the screen makes it Brave again.
 */
#include "game/content/obstacles/Obstacle.h"
#include "game/content/obstacles/Obstacles.h"

namespace quillmoor {

Template deer()
{
    const std::string state = "@DeerState.currentState";
    const std::string animation = "@DeerAnimations.currentAnimationName";
    // The flight ends far above the screen, so the cycle's otherwise branch widens the band to
    // -2000. The jump to x -150 then leaves the deer left of -100, where the cycle can pick it up.
    const Action flee = moveBody("Self.Spatial.position", "setPoint( -2000 , -2000 )", 5)
                            .toCompletion()
                            .then(moveBodyTo("setPoint( -150,  Game.Screen.height  -100)"));

    Template deer("DeerOb");
    deer.body({{-628.9, 1041.3}, {260, 300}},
              snowballTarget("Deer", {{60, -22}, {25, 18}, {-64, -40}, {-40, -127}}));
    // It is built invisible; the cycle shows it when a wait begins.
    deer.sprite({atlasTwo, 4}, {.zIndex = 26, .pivot = {144, 255}, .scale = uniform(0.55), .alpha = 0});
    deer.animations("DeerAnimations", "Still",
                    {{"Still", 10, 10, 1}, {"Brave", 4, 9, 8}, {"Scared", 10, 12, 8, playsOnce}});
    // The crossing speeds derive from this: 900 on a large screen and 700 on a medium one. The
    // small screen first sets the property to 600 and then takes off 300, which gives 300.
    deer.property("speed", 900);

    addMoods(deer, "DeerState")
        .on("Scared", setDangerous("canCollideDeer", false), set(animation, "Scared"), flee)
        .on("Brave", setDangerous("canCollideDeer", true), set(animation, "Brave"), tilt());
    whenHitBySnowball(deer).then(set("#Globals.Data.YConstraints", 1), set(state, "Scared"));
    // The limit of 0 is passed before the cycle's -100, so the deer is Brave by the time its place
    // allows a new wait.
    deer.rule("ResetToBraveState").whenAll(below("@Spatial.x", 0)).then(set(state, "Brave"));

    parkAtGameOver(deer).on(gameStarted, afterLaunch(14, state, "Brave"));
    // clang-format off
    addCycle(deer, {
        .ready = is(state, "Brave"),
        .otherwise = {keepInBand(-2000, 100)},
        .large  = {.top = 260, .bottomMargin = 100, .waitSeconds = 9,
                   .entryHeights = lowerSlope,
                   .velocity = "setPoint(-Self.Properties.speed , -80)"},
        .medium = {.scale = 0.45, .top = 195, .bottomMargin = 50, .waitSeconds = 9,
                   .entryHeights = "285, Game.Screen.height  - 50",
                   .velocity = "setPoint(-Self.Properties.speed + 200 , -40 )"},
        .small  = {.scale = 0.3, .top = 160, .bottomMargin = 65, .waitSeconds = 9,
                   .entryMargin = 200, .entryHeights = "200, Game.Screen.height",
                   .newSpeed = 600, .velocity = "setPoint(-(Self.Properties.speed - 300) , -25 )"},
    });
    // clang-format on
    return deer;
}

} // namespace quillmoor

/*
 * Builds an obstacle that travels left and flees when a snowball hits it. The state string drives
 * everything: the launch rule and the hit rule write it, the moods turn it into an animation, and
 * the cycle takes "Brave" as its ready condition.
 */
#include "game/content/obstacles/Obstacle.h"
#include "game/content/obstacles/Obstacles.h"

namespace quillmoor {

Template skier()
{
    const std::string state = "@SkierState.currentState";
    const std::string animation = "@SkierAnimations.currentAnimationName";
    // The first move heads 7000 past the right edge at the current height. Once that completes,
    // the second puts the skier 200 past the edge at a random height; a screen 1080 high gives 550
    // to 1030.
    const Action retreat =
        moveBody("Self.Spatial.position", "setPoint(Game.Screen.width + 7000 ,  Self.Spatial.y )", 30)
            .toCompletion()
            .then(moveBodyTo(
                "setPoint(Game.Screen.width + 200 , randomRange( 550, Game.Screen.height  - 50 )  )"));

    Template skier("SkierOb");
    skier.body({{-419.1, 1032.45}, {288, 190}},
               snowballTarget("Skier", {{-74, 28}, {-117, -29}, {-102, -79}, {6, -124}, {95, 4}}));
    skier.sprite({atlasTwo, 25}, {.zIndex = 25, .pivot = {144, 155}, .scale = uniform(0.9), .alpha = 0});
    skier.animations("SkierAnimations", "Still",
                     {{"Still", 25, 25, 1}, {"Brave", 25, 30, 8}, {"Scared", 25, 30, 8}});
    // The velocity strings read this: 200 gives -200 on the large screen and -200 + 100 = -100 on
    // the medium one.
    skier.property("speed", 200);

    addMoods(skier, "SkierState")
        .on("Scared", set(animation, "Scared"), tilt())
        .on("Brave", set(animation, "Brave"));
    // "Scared" comes first so that the cycle is not ready during the retreat; "Brave" comes last
    // to make it ready again.
    whenHitBySnowball(skier).then(set(state, "Scared"), stoke.changeBy("+1"), retreat, set(state, "Brave"));

    parkAtGameOver(skier).on(gameStarted, afterLaunch(18, state, "Brave"));
    // clang-format off
    addCycle(skier, {
        .ready = is(state, "Brave"),
        .large  = {.top = 260, .bottomMargin = 100, .waitSeconds = 18,
                   .entryHeights = lowerSlope,
                   .velocity = "setPoint(-Self.Properties.speed , -10 )"},
        .medium = {.scale = 0.75, .top = 215, .bottomMargin = 50, .waitSeconds = 18,
                   .entryHeights = "265, Game.Screen.height  - 50",
                   .velocity = "setPoint(-Self.Properties.speed + 100 , -10 )"},
        .small  = {.scale = 0.53, .top = 125, .bottomMargin = 80, .waitSeconds = 18,
                   .entryMargin = 200, .entryHeights = "195, Game.Screen.height  - 95",
                   .newSpeed = 180, .velocity = "setPoint(-Self.Properties.speed , -10 )"},
    });
    // clang-format on
    return skier;
}

} // namespace quillmoor

/*
 * Builds an obstacle that needs two snowball hits before it is scared. Hits count down a property
 * of its own; at zero the state becomes "Scared", the danger is switched off, and four seconds
 * later "Brave" restores both the danger and the count. The cycle's preparation refills the count
 * too, so damage from one crossing is not carried into the next.
 */
#include "game/content/obstacles/Obstacle.h"
#include "game/content/obstacles/Obstacles.h"

namespace quillmoor {

Template yeti()
{
    const std::string state = "@YetiState.currentState";
    const std::string animation = "@YetiAnimations.currentAnimationName";
    // This is the yeti's own property, not the shared `stoke` value that the skier's hit rule
    // raises.
    const std::string hitsToGo = "@Properties.stoke";
    const Action recover = set(hitsToGo, 2);

    Template yeti("YetiOb");
    yeti.body({{-291.35, 1007.35}, {246, 236}},
              snowballTarget("Monster", {{7, 61}, {-31, 59}, {-117, -55}, {-48, -104}, {21, -64}}));
    yeti.sprite({atlasTwo, 43}, {.zIndex = 24, .pivot = {130, 150}, .scale = uniform(0.9), .alpha = 0});
    yeti.animations("YetiAnimations", "Still",
                    {{"Still", 43, 43, 1, playsOnce}, {"Brave", 43, 53, 7}, {"Scared", 54, 61, 3}});
    yeti.property("speed", 500).property("stoke", 0);

    addMoods(yeti, "YetiState")
        .on("Scared", setDangerous("canCollideYeti", false), set(animation, "Scared"),
            after(4, set(state, "Brave")))
        .on("Brave", set(animation, "Brave"), setDangerous("canCollideYeti", true), recover, tilt());
    whenHitBySnowball(yeti, "Logic_SnowballCollision_1")
        .then(set(hitsToGo, expr("Self.Properties.stoke -1")));
    // From 2, the first hit leaves 1 and the second leaves 0, which matches here. The test is for
    // exactly 0, so a further hit, giving -1, does not match.
    yeti.rule("Logic_SnowballCollision_2").whenAll(is(hitsToGo, 0)).then(set(state, "Scared"));

    parkAtGameOver(yeti).on(gameStarted, afterLaunch(30, state, "Brave"));
    // clang-format off
    addCycle(yeti, {
        .ready = is(state, "Brave"),
        .preparation = {recover},
        .large  = {.top = 260, .bottomMargin = 100, .waitSeconds = 24,
                   .entryHeights = lowerSlope,
                   .velocity = "setPoint(-Self.Properties.speed , -45 )"},
        .medium = {.scale = 0.75, .top = 195, .bottomMargin = 50, .waitSeconds = 30,
                   .entryHeights = "245, Game.Screen.height  - 50",
                   .velocity = "setPoint(-Self.Properties.speed + 300 , -10 )"},
        .small  = {.scale = 0.55, .top = 150, .bottomMargin = 65, .waitSeconds = 30,
                   .entryHeights = "150, Game.Screen.height",
                   .velocity = "setPoint(-Self.Properties.speed + 350 , -10 )"},
    });
    // clang-format on
    return yeti;
}

} // namespace quillmoor

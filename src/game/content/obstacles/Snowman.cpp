/*
 * Builds a snowman that crosses leftwards wearing one of several looks. A look is a number in
 * `broType`, which is joined to "Brave_" to name a one-frame animation. A rule draws a new number
 * beyond the right edge, and both the "Brave" mood and the cycle's preparation put the look on. A
 * snowball hit makes it "Scared", which also takes away its danger until "Brave" returns.
 */
#include "game/content/obstacles/Obstacle.h"
#include "game/content/obstacles/Obstacles.h"

namespace quillmoor {

namespace {

// Sizes both the animation list and the random draw, which stops at snowmanLooks - 1 = 4. The
// looks need consecutive frames from `firstLookFrame`, here 35 to 39.
constexpr int snowmanLooks = 5;
constexpr int firstLookFrame = 35;

std::vector<Animation> snowmanAnimations()
{
    std::vector<Animation> animations = {{"Still", firstLookFrame, firstLookFrame, 1},
                                         {"Scared", 31, 34, 20, playsOnce}};
    // The names must match what `putOnLook` builds: look 3 becomes "Brave_3" on frame 38.
    for (int look = 0; look < snowmanLooks; ++look)
        animations.push_back(
            {fmt::format("Brave_{}", look), firstLookFrame + look, firstLookFrame + look, 1});
    return animations;
}

} // namespace

Template snowman()
{
    const std::string state = "@SnoBroState.currentState";
    const std::string animation = "@SnoBroAnimations.currentAnimationName";
    // The expression is worked out when the action runs, so a later change of `broType` shows only
    // after this runs again.
    const Action putOnLook = set(animation, expr(R"("Brave_" + Self.Properties.broType)"));

    Template snowman("SnoBro_01");
    snowman.body(
        {{-887.9, 808.5}, {136, 156}},
        snowballTarget("SnoBro",
                       {{23, 12}, {-26, 10}, {-42, -28}, {-30, -51}, {1, -79}, {43, -53}, {43, -13}}));
    snowman.sprite({atlasTwo, firstLookFrame},
                   {.zIndex = 22, .pivot = {65, 130}, .scale = uniform(0.7), .alpha = 0});
    snowman.animations("SnoBroAnimations", "Still", snowmanAnimations());
    snowman.property("broType", 0).property("speed", 900);

    addMoods(snowman, "SnoBroState")
        .on("Scared", setDangerous("canHitSnoBro", false), set(animation, "Scared"))
        .on("Brave", setDangerous("canHitSnoBro", true), putOnLook, tilt());
    whenHitBySnowball(snowman).then(set(state, "Scared"), hideAfterBurst("SnoBroState"));
    // Passing x = 0 on the way left starts a wait of 6.2 seconds, after which "Brave" makes the
    // snowman dangerous and ready again.
    snowman.rule("ResetToBrave").whenAll(below("@Spatial.x", 0)).then(after(6.2, set(state, "Brave")));
    // The look that is drawn on the way in is worn for the next crossing.
    snowman.rule("SetRandomSnoBro")
        .whenAll(above("@Spatial.x", "#Game.Screen.width"))
        .then(set("@Properties.broType", expr(fmt::format("randomRange( 0, {} )", snowmanLooks - 1))));

    parkAtGameOver(snowman);
    // clang-format off
    addCycle(snowman, {
        .ready = is(state, "Brave"),
        .waitsForPlayer = true,
        .preparation = {putOnLook},
        .large  = {.top = 260, .bottomMargin = 100, .waitSeconds = 1.2,
                   .entryHeights = lowerSlope,
                   .velocity = "setPoint(-Self.Properties.speed , -80)"},
        .medium = {.scale = 0.55, .top = 205, .bottomMargin = 50, .waitSeconds = 6,
                   .entryHeights = "250, Game.Screen.height  - 50",
                   .velocity = "setPoint(-Self.Properties.speed + 200 , -50 )"},
        .small  = {.scale = 0.4, .top = 180, .bottomMargin = 65, .waitSeconds = 6,
                   .entryMargin = 250, .entryHeights = "140, Game.Screen.height",
                   .newSpeed = 600, .velocity = "setPoint(-(Self.Properties.speed - 300) , -25 )"},
    });
    // clang-format on
    return snowman;
}

} // namespace quillmoor

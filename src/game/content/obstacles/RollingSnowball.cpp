/*
 * Builds the rolling snowball, which crosses by the shared cycle while its state is Rolling. A hit
 * makes it Damaged: it becomes harmless, plays its burst, is hidden and pays into the stock.
 * Nothing in the hit stops the body, so it travels on unseen until the reset left of the screen.
 */
#include "game/content/obstacles/Obstacle.h"
#include "game/content/obstacles/Obstacles.h"

namespace quillmoor {

Template rollingSnowball()
{
    const std::string state = "@RollerSnowState.currentState";
    const std::string animation = "@RollerSnowAnimations.currentAnimationName";

    Template ball("RollingSnow");
    ball.body({{-869.25, 991.6}, {304, 262}},
              snowballTarget("RollingSnowBall", {{-10, 99}, {-76, 53}, {-86, -40}, {3, -110}, {104, 59}}));
    // Invisible until the cycle shows it, which also brings it back after a burst has hidden it.
    ball.sprite({atlasTwo, 13}, {.zIndex = 23, .pivot = {165, 135}, .alpha = 0});
    ball.animations("RollerSnowAnimations", "Rolling",
                    {{"Rolling", 13, 20, 9}, {"Damaged", 21, 24, 20, playsOnce}, {"Still", 13, 13, 30}});
    // No crossing replaces this speed, so the ball moves left at 300 on a large screen, 200 on a
    // medium one (-300 + 100) and 150 on a small one (300 - 150).
    ball.property("speed", 300);

    // It has Damaged where `addMoods` would give Scared and Brave, so it builds its own machine.
    // `hideAfterBurst` below must be given the same name.
    ball.stateMachine("RollerSnowState", "Still", {{"Rolling"}, {"Damaged"}, {"Still"}});
    // Still has no entry, so entering it changes neither the danger flag nor the animation.
    ball.logicMap("Logic_RollingSnowState", "@RollerSnowState")
        .on("Rolling", setDangerous("canHitRolling", true), set(animation, "Rolling"), tilt())
        .on("Damaged", setDangerous("canHitRolling", false), set(animation, "Damaged"));
    whenHitBySnowball(ball).then(set(state, "Damaged"), hideAfterBurst("RollerSnowState"),
                                 snowballs.changeBy("+4"));
    // At x -50 the ball is Rolling again but not yet waiting; the wait can begin once it is below
    // -100.
    ball.rule("ResetToRolling").whenAll(below("@Spatial.x", 0)).then(set(state, "Rolling"));

    parkAtGameOver(ball).on(gameStarted, afterLaunch(16, state, "Rolling"));
    // clang-format off
    addCycle(ball, {
        .ready = is(state, "Rolling"),
        .large  = {.top = 280, .bottomMargin = 130, .waitSeconds = 15,
                   .entryHeights = "460, Game.Screen.height  - 50",
                   .velocity = "setPoint(-Self.Properties.speed , -20 )"},
        .medium = {.scale = 0.75, .top = 195, .bottomMargin = 50, .waitSeconds = 15,
                   .entryHeights = "245, Game.Screen.height  - 50",
                   .velocity = "setPoint(-Self.Properties.speed + 100 , -20 )"},
        .small  = {.scale = 0.5, .top = 160, .bottomMargin = 25, .waitSeconds = 15,
                   .entryHeights = "150, Game.Screen.height",
                   .velocity = "setPoint(-(Self.Properties.speed - 150) , -15 )"},
    });
    // clang-format on
    return ball;
}

} // namespace quillmoor

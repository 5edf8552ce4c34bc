/*
 * Builds the snowball that flies to the right, spinning, until it hits something, passes the right
 * edge or the game ends. Its type property links the steps: one rule sets it, which lets another
 * start the flight, and the logic map then builds the animation name from it.
 */
#include "game/content/characters/Characters.h"

namespace quillmoor {

Template thrownSnowball()
{
    Template ball("ThrowSnowBall");
    ball.body({{8.25, -103.45}, {26, 26}},
              {.type = "Snowball",
               .collidesWith = {"Deer", "RollingSnowBall", "Skier", "SnoBro", "Monster"},
               .vertices = {{6, 9}, {-4, 11}, {-13, 4}, {-11, -8}, {0, -13}, {6, -11}, {12, -1}},
               .isSensor = true});
    ball.sprite({atlasOne, 108}, {.zIndex = 30, .pivot = {13, 13}});
    ball.animations("SnowAnimations", "Snowball_1", {{"Snowball_1", 108, 108, 1, playsOnce}});
    onSmallScreen(ball).then(scaleTo(0.65));

    // It picks its look in its first tick and takes off in the second.
    ball.property("type", 0).property("speed", 800);
    // Neither state names a successor, so the ball stays in Loading until a rule sets Floating.
    ball.stateMachine("SnowState", "Loading", {{"Floating"}, {"Loading"}});
    ball.rule("Logic_SetRandomType").then(set("@Properties.type", expr("randomRange( 1,1 )")));
    // The type starts at 0, which holds the launch back until one has been picked.
    ball.rule("Logic_InitializeFloatingState")
        .whenAll(above("@Properties.type", 0))
        .then(set("@SnowState.currentState", "Floating").named("ChangeToFlyingState"),
              setVelocity("setPoint( Self.Properties.speed , 0)"));
    // Type 1 gives "Snowball_1", which has to match an animation declared above.
    ball.logicMap("LogicSnowState", "@SnowState")
        .on("Floating",
            set("@SnowAnimations.currentAnimationName", expr(R"("Snowball_" +  Self.Properties.type)")),
            keep("@Spatial.rotation", expr("Self.Spatial.rotation + 5")).named("SnowballRotation"));

    ball.rule("CollisionDestroy").whenAll(collisionWithAnything()).then(destroyEntity());
    ball.rule("Logic_ExitStage").whenAll(above("@Spatial.x", "#Game.Screen.width")).then(destroyEntity());
    ball.rule("Logic_GameState").whenAll(gameIs(gameOver)).then(destroyEntity());
    return ball;
}

} // namespace quillmoor

/*
 * Holds the parts that obstacles share: the crossing cycle, the parking at a game over, and the
 * reactions to snowballs. The cycle is one rule for each class of screen. A rule holds while the
 * obstacle is ready and left of x -100 in a running game, and its own jump beyond the right edge
 * ends that.
 */
#include "game/content/obstacles/Obstacle.h"

namespace quillmoor {

namespace {

void addCrossingRule(Template& obstacle, const ObstacleCycle& cycle, Screen screen, const char* name,
                     const Crossing& crossing)
{
    const Rule rule = onScreen(obstacle, screen, name);
    rule.whenAll(cycle.ready, below("@Spatial.x", -100), gameIs(gameRunning));
    // Adds to the conditions above and does not replace them.
    if (cycle.waitsForPlayer)
        rule.whenAll(playerAtHome());

    // The large crossing leaves its scale at 0, which must not reach the picture or the body.
    if (screen != Screen::Large)
        rule.then(scaleTo(crossing.scale), scaleBodyTo(crossing.scale));
    // This is text for the game to evaluate, so the height is not drawn while the template is
    // built. A margin of 300 gives x as Game.Screen.width + 300.
    const std::string entry = fmt::format("setPoint( Game.Screen.width + {} , randomRange( {} ) )",
                                          crossing.entryMargin, crossing.entryHeights);
    rule.then(cycle.preparation, keepInBand(crossing.top, crossing.bottomMargin), show(),
              after(crossing.waitSeconds, moveBodyTo(entry)));
    // Must come before the velocity, whose expression can read this property.
    if (crossing.newSpeed != 0)
        rule.then(set("@Properties.speed", crossing.newSpeed));
    rule.then(setVelocity(crossing.velocity)).otherwise(cycle.otherwise);
}

} // namespace

void addCycle(Template& obstacle, const ObstacleCycle& cycle)
{
    addCrossingRule(obstacle, cycle, Screen::Large, "Logic_InitializeMotion_LRG", cycle.large);
    addCrossingRule(obstacle, cycle, Screen::Medium, "Logic_InitializeMotion_MED", cycle.medium);
    addCrossingRule(obstacle, cycle, Screen::Small, "Logic_InitializeMotion_SML", cycle.small);
}

// The parking place at x -150 meets the cycle's test for x below -100, so the next run can start
// from it. The map is returned for callers to add states to.
LogicMap parkAtGameOver(Template& obstacle)
{
    return followGame(obstacle).on(
        gameOver, stopMoving(), hide(),
        moveBodyTo("setPoint( -150, randomRange( 500, Game.Screen.height - 30 ) )"));
}

Action afterLaunch(double seconds, const std::string& statePath, const char* state)
{
    return after(seconds, set(statePath, state)).toCompletion();
}

Collider snowballTarget(const char* type, std::vector<Point> outline)
{
    return {.type = type, .collidesWith = {"PlayerBird", "Snowball"}, .vertices = std::move(outline)};
}

// One name serves both: "DeerState" gives a machine of that name and the map "Logic_DeerState".
LogicMap addMoods(Template& obstacle, const std::string& machineName)
{
    obstacle.stateMachine(machineName, "Still", {{"Scared"}, {"Brave"}, {"Still"}});
    return obstacle.logicMap("Logic_" + machineName, "@" + machineName);
}

// Relies on "Snowball" being among the types in `snowballTarget`. The rule has no actions until
// the caller adds them.
Rule whenHitBySnowball(Template& obstacle, const char* ruleName)
{
    return obstacle.rule(ruleName).whenAll(collisionWith("Snowball"));
}

Action setDangerous(const std::string& flag, bool dangerous)
{
    return set("#Globals.Data." + flag, dangerous ? 1 : 0);
}

Action hideAfterBurst(const std::string& machineName)
{
    // The tween is only a delay: what it writes is no state's name, so the machine ignores it.
    const std::string state = fmt::format("Self.{}.currentState", machineName);
    return tween(fmt::format("@{}.currentState", machineName), state, state, 0.15)
        .toCompletion()
        .then(hide());
}

} // namespace quillmoor

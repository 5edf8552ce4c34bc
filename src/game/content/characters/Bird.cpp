/*
 * Turns a Bird record into a template and supplies the pieces that individual birds add to it. The
 * states, the obstacle rules, the steering and the ride home meet in two things: the state
 * machine, which says whether the bird is riding, hurt or dead, and the home position kept as
 * properties. A hit needs the bird exactly at its home x; it changes the state to Hurt and takes a
 * life, and the state's entry in the logic map then plays the knock-back and starts the ride home.
 */
#include "game/content/characters/Bird.h"

#include "foundation/Lists.h"

namespace quillmoor {

namespace {

Condition riding()
{
    return is("@BirdState.currentState", "Riding");
}

Action changeBirdTo(const char* state)
{
    return set("@BirdState.currentState", state);
}

void addBirdStates(Template& bird)
{
    const auto animate = [](const char* name) { return set("@BirdAnimations.currentAnimationName", name); };
    const auto spin = [](int degrees) {
        return keep("@Spatial.rotation", expr(fmt::format("Self.Spatial.rotation - {}", degrees)));
    };
    const auto drift = [](const char* to, double seconds) {
        return moveBody("Self.Spatial.position", to, seconds);
    };

    // Only Riding watches the lives, so a bird hurt on the last life passes through RidingReset
    // and Riding before this machine takes it to Dead. Hurt names no successor: the end of its
    // drift moves it on.
    bird.stateMachine(
        "BirdState", "Riding",
        {{.name = "Riding", .next = "Dead", .when = "#StokeTxt.Properties.stoke", .equals = "0"},
         {"Dead"},
         {.name = "RidingReset", .next = "Riding"},
         {"Hurt"}});
    // The height is stored before the drift starts, because the ride home returns to it. The drift
    // takes 80 off x, so a bird with home x 950 is knocked back to 870.
    bird.logicMap("Logic_BirdState", "@BirdState")
        .on("Riding", animate("Riding"))
        .on("Hurt", set("@Properties.lastPositionY", valueOf("@Spatial.y")), animate("Hurt"),
            drift("setPoint( Self.Spatial.x -80, Self.Spatial.y )", 0.4).then(changeBirdTo("RidingReset")),
            spin(50))
        .on("RidingReset", set("@Properties.ridingHome", 1), set("@Spatial.rotation", 0))
        .on("Dead", animate("Hurt"), spin(30),
            drift("setPoint(-600,  Self.Properties.startingPositionY )", 1.5).then(hide()));

    // The ride home after a hit outlasts its state, which the machine leaves in its next tick. Run to
    // completion, it also outlasted a run quit during it and pulled the bird onto the slope as the next run
    // began. So this rule holds the ride while the run goes on, and the end of the run cuts it short.
    bird.property("ridingHome", 0);
    // Clearing the flag at the end of the move stops the rule from holding, so one hit gives one
    // ride. The move ends on the home x itself, which makes the bird open to hits again.
    bird.rule("Logic_RidingReset")
        .whenAll(is("@Properties.ridingHome", 1), gameIs(gameRunning))
        .then(drift("setPoint( Self.Properties.startingPositionX , Self.Properties.lastPositionY )", 0.4)
                  .then(set("@Properties.ridingHome", 0)));
}

void addObstacleHits(Template& entity, const Bird& bird)
{
    // Two birds can be hit in one tick, and the game ends only when the lives read exactly 0.
    const Actions loseLife = stoke.setTo(expr(fmt::format("max( {} - 1, 0 )", stoke.term())));
    // This is an exact match, so a bird that is still entering, knocked back or on its way home
    // cannot lose a life.
    const Condition atHome = is("@Spatial.position.x", "@Properties.startingPositionX");
    const auto dangerous = [](const std::string& flag) { return is("#Globals.Data." + flag, 1); };
    const auto hitBy = [&](const char* ruleName, const char* type) {
        // The rule is handed back so that each call below can add its own collision and flag to
        // the shared conditions.
        const Rule rule = entity.rule(ruleName).then(changeBirdTo("Hurt"), loseLife);
        // Matches the collision type, not the rule's name, so an entry in the list must be spelled
        // like the second argument below.
        if (dve::containsItem(bird.harmlessUnlessRiding, type))
            rule.whenAll(riding());
        return rule.whenAll(atHome);
    };

    hitBy("Logic_ReindeerCollision", "Deer").whenAll(dangerous("canCollideDeer"), collisionWith("Deer"));
    hitBy("Logic_RollingSnowCollision", "RollingSnowBall")
        .whenAll(collisionWith("RollingSnowBall"), dangerous("canHitRolling"));
    hitBy("Logic_SkierCollision", "Skier").whenAll(collisionWith("Skier"));
    hitBy("Logic_SnoBroCollision", "SnoBro").whenAll(collisionWith("SnoBro"), dangerous("canHitSnoBro"));
    hitBy("Logic_TreesCollision", "Tree").whenAll(collisionWith("Tree"));
    hitBy("Logic_YetiCollision", "Monster").whenAll(dangerous("canCollideYeti"), collisionWith("Monster"));
}

/// A flake's points and an egg's life are paid by their own rules.
void addPickups(Template& entity, const Bird& bird)
{
    entity.rule("Logic_SnowCollision")
        .whenAll(collisionWith("SnowColored"), soundEffectsOn(), gameIs(gameRunning))
        .then(playSound("SnowFlake.mp3"));
    // Snowballs come from an egg only while the counter's state is Empty. The amount continues an
    // expression, so 3 becomes "+3".
    entity.rule("SnowballFromEgg")
        .whenAll(is("#SnowBallCount.CounterState.currentState", "Empty"), collisionWith("Egg"))
        .then(snowballs.changeBy(fmt::format("+{}", bird.snowballsFromEgg)));
    if (bird.cheersForEggs)
        entity.rule("EggSound")
            .whenAll(soundEffectsOn(), collisionEndedWith("Egg"))
            .then(playSound("WooHoo.mp3"));
}

// The list must hold three bands, large screen first; at() throws if one is missing.
void addBands(Template& bird, const std::vector<Band>& bands)
{
    const auto keepIn = [](Band band) { return keepInBand(band.top, band.bottomMargin); };
    onScreen(bird, Screen::Large, "Logic_YConstraints_LRG").then(keepIn(bands.at(0)));
    onScreen(bird, Screen::Medium, "Logic_YConstraints_MED").then(keepIn(bands.at(1)));
    onScreen(bird, Screen::Small, "Logic_YConstraints_Small").then(keepIn(bands.at(2)));
}

} // namespace

Template birdTemplate(const Bird& bird)
{
    // With a first frame of 30, riding uses frames 30 to 33 and the hurt pose is 34.
    const int hurtFrame = bird.firstFrame + 4;

    Template entity(bird.name);
    entity.body({bird.start, {132, 182}}, {.type = "PlayerBird",
                                           .collidesWith = {"SnowColored", "Egg", "Deer", "RollingSnowBall",
                                                            "Skier", "SnoBro", "Tree", "Monster"},
                                           .vertices = bird.outline,
                                           .isSensor = true,
                                           .scale = bird.outlineScale});
    entity.sprite({atlasOne, bird.firstFrame},
                  {.zIndex = bird.zIndex, .pivot = {80, 140}, .scale = uniform(0.7), .alpha = bird.alpha});
    entity.animations("BirdAnimations", "Riding",
                      {{"Riding", bird.firstFrame, hurtFrame - 1, 8}, {"Hurt", hurtFrame, hurtFrame, 8}});
    // The home given here holds until setHome replaces it, as birds do on the smaller screens.
    entity.property("startingPositionY", bird.home.y)
        .property("lastPositionY", 0)
        .property("startingPositionX", bird.home.x);

    addBirdStates(entity);
    addObstacleHits(entity, bird);
    addPickups(entity, bird);
    addBands(entity, bird.bands);
    return entity;
}

// Clearing ridingHome on loading keeps a ride left from the last run from resuming in the next.
LogicMap followRuns(Template& bird)
{
    return followGame(bird)
        .on(gameLoaded, set("@Spatial.rotation", 0), changeBirdTo("Riding"),
            moveBodyTo("setPoint(-146, 445)"), show(), set("@Properties.ridingHome", 0))
        .on(gameOver, changeBirdTo("Dead"));
}

// A bird at y 500 with the finger at 400 has a gap of 100: a follow of 0.1 moves it to 490, and a
// lean of 0.09 turns a gap of 100 into a rotation of -9. Requiring Riding leaves the rotation to
// the spin while the bird is hurt or dead.
void addSteering(Template& bird, const char* ruleName, const char* touchFlag, double follow, double lean)
{
    const char* const gap = "(Self.Spatial.y - Game.Touch.TouchPoint1.y)";
    bird.rule(ruleName)
        .whenAll(is(touchFlag, 1), riding())
        .then(keep("@Spatial.y", expr(fmt::format("Self.Spatial.y - ({} * {})", gap, follow))),
              keep("@Spatial.rotation", expr(fmt::format("-{} * {}", gap, lean))));
}

// The hit rules compare with this x, so it has to be set before the ride that ends there.
Actions setHome(Home home)
{
    return {set("@Properties.startingPositionX", home.x), set("@Properties.startingPositionY", home.y)};
}

// Picture and body take the same factor, so that the collision outline keeps fitting the bird.
Actions scaleBirdTo(double scale)
{
    return {scaleTo(scale), scaleBodyTo(scale)};
}

TweenAction rideHome(const std::string& from, double seconds)
{
    return moveBody(from, "setPoint( Self.Properties.startingPositionX , Self.Properties.startingPositionY )",
                    seconds);
}

} // namespace quillmoor

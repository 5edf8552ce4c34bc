/*
 * Builds one entity template for each row of a table of flakes, as rules that the engine later
 * evaluates rather than as code that runs each frame. A flake waits in the state "Loading" until
 * the bird reaches its starting place, then floats to the left and downwards. Leaving the screen
 * hides it and sends it round to the right edge, where it is shown again. The rules share the
 * properties "type", which picks the picture, and "speed", which sets the velocity.
 */
#include "game/content/pickups/Pickups.h"

namespace quillmoor {

namespace {

// Each flake owns this many successive atlas frames. Green starts at 87 and orange at 94, so an
// eighth shape would show green with orange's first picture.
constexpr int flakeShapes = 7;

/// A flake's size and speed on one class of screen.
struct FlakeFit {
    double scale;
    // Kept apart from the picture's scale so that the two can differ: on medium screens the green
    // flake is drawn at 0.95 but collides at 0.9.
    double bodyScale;
    int speed;
};

// The rows name their members, and C++ wants such names in the order of declaration, so moving a
// member here means reordering every row.
struct Flake {
    const char* name;
    int points;
    // The other shapes follow it directly: 79 stands for the frames 79 to 85.
    int firstFrame;
    int zIndex;
    Placement placement;
    double radius;
    Point center;
    FlakeFit large;
    FlakeFit medium;
    FlakeFit small;
    // The wait in the corner beyond the screen, before the flake moves to its new height.
    double reentryDelay;
    // How long the move from the corner to the new height takes; 0 puts the flake there at once.
    double reentrySeconds;
    /// The commonest flake comes round again as soon as a bird takes it, and draws a shape for every run.
    bool isCommonest = false;
};

// clang-format off
constexpr Flake flakeTable[] = {
    {.name = "FlakeBlueTemplate", .points = 100, .firstFrame = 79, .zIndex = 3,
     .placement = {{1270.75, 1162.45}, {60, 68}}, .radius = 33.734255586866, .center = {0, 0},
     .large = {1, 1, 950}, .medium = {0.9, 0.9, 800}, .small = {0.6, 0.6, 900},
     .reentryDelay = 0, .reentrySeconds = 0, .isCommonest = true},
    {.name = "FlakeGreenTemplate", .points = 200, .firstFrame = 87, .zIndex = 4,
     .placement = {{1195.15, 1163.85}, {46, 52}}, .radius = 28.442925306655784, .center = {0, -1},
     .large = {1.2, 1.2, 960}, .medium = {0.95, 0.9, 750}, .small = {0.7, 0.7, 900},
     .reentryDelay = 0.7, .reentrySeconds = 0},
    {.name = "FlakeYellowTemplate", .points = 300, .firstFrame = 116, .zIndex = 5,
     .placement = {{1118.65, 1164.4}, {42, 48}}, .radius = 28.460498941515414, .center = {1, 0},
     .large = {1.1, 1.1, 970}, .medium = {0.95, 0.9, 850}, .small = {0.75, 0.75, 880},
     .reentryDelay = 1.5, .reentrySeconds = 2},
    {.name = "FlakeOrangeTemplate", .points = 400, .firstFrame = 94, .zIndex = 6,
     .placement = {{1043.6, 1159.8}, {46, 54}}, .radius = 29.68164415931166, .center = {1, 0},
     .large = {1, 1, 980}, .medium = {0.95, 0.9, 850}, .small = {0.75, 0.75, 880},
     .reentryDelay = 1.5, .reentrySeconds = 2},
    {.name = "FlakeRedTemplate", .points = 500, .firstFrame = 101, .zIndex = 7,
     .placement = {{978.85, 1163.05}, {42, 50}}, .radius = 27.892651361962702, .center = {0, 0},
     .large = {1, 1, 990}, .medium = {0.95, 0.95, 850}, .small = {0.75, 0.75, 880},
     .reentryDelay = 1.5, .reentrySeconds = 2},
};
// clang-format on

/// Takes the flake beyond the top right corner, and from there to a random height, where it is shown again.
Action comeRoundAgain(const Flake& row)
{
    const std::string corner = "setPoint( Game.Screen.width + 150 ,  -100 )";
    // On a screen 1080 high this gives a y from -150 to 1030, which stays above the bottom edge
    // and so does not set off the screen cycle again.
    const std::string entry =
        "setPoint( Game.Screen.width + 150 ,  randomRange( -150,  Game.Screen.height - 50 )  )";
    // Each step runs to completion before the next, so the flake is shown only when it has reached
    // its new height and is not seen on its way there.
    return moveBody("Self.Spatial.position", corner, 0)
        .toCompletion()
        .then(
            moveBody(corner, entry, row.reentrySeconds).delayed(row.reentryDelay).toCompletion().then(show()))
        .named("ScreenCycle");
}

void addShapes(Template& flake, const Flake& row)
{
    // Every animation holds a single frame, first and last being the same, so choosing an
    // animation by name amounts to choosing a still picture.
    std::vector<Animation> shapes;
    for (int shape = 0; shape < flakeShapes; ++shape)
        shapes.push_back(
            {fmt::format("Snowflake_{}", shape + 1), row.firstFrame + shape, row.firstFrame + shape, 30});
    flake.animations("SnowAnimations", "Snowflake_1", shapes);

    const Rule draw = flake.rule("Logic_SetRandomType");
    // The range begins at 1 because the animations are numbered from 1; the initial "type" of 0
    // matches none of them.
    draw.then(set("@Properties.type", expr(fmt::format("randomRange( 1, {} )", flakeShapes)))
                  .named("SetRandomType"));
    if (row.isCommonest)
        draw.whenAll(gameIs(gameRunning));
}

void addFloating(Template& flake, const Flake& row)
{
    // Both floating rules wait for this, so flakes do not start to drift while the bird is still
    // on its way in.
    const Condition playerArrived =
        is("#BirdRed.Spatial.position.x", "#BirdRed.Properties.startingPositionX");
    const Action startFloating = set("@SnowState.currentState", "Floating").named("ChangeToFlyingState");

    flake.stateMachine("SnowState", "Loading", {{"Floating"}, {"Loading"}});
    flake.rule("Logic_InitializeFloatingState")
        .whenAll(playerArrived)
        .then(startFloating, setVelocity("setPoint( -Self.Properties.speed , 130)"));
    // The speed is reduced here by 375, so the table's 900 gives 525 and 880 gives 505. A
    // small-screen speed of 375 or less would no longer carry a flake to the left.
    onScreen(flake, Screen::Small, "Logic_InitializeFloatingState_Small")
        .whenAll(playerArrived)
        .then(startFloating, setVelocity("setPoint( -(Self.Properties.speed - 375) , 90)"));
    // The name is put together from the drawn type, 3 giving "Snowflake_3", and must match the
    // names made in addShapes.
    flake.logicMap("LogicSnowState", "@SnowState")
        .on("Floating",
            set("@SnowAnimations.currentAnimationName", expr(R"("Snowflake_" + Self.Properties.type)"))
                .named("ChangeToFloatingAnimation"),
            keep("@Spatial.rotation", expr("Self.Spatial.rotation - 2")).named("SnowFlakeRotation"));
    // The table places the flakes at a y of about 1160, below a screen 1080 high, so this rule
    // also brings them to the right edge for their first crossing.
    flake.rule("Logic_ScreenCycle")
        .whenAny(below("@Spatial.x", 0), above("@Spatial.y", "#Game.Screen.height"))
        .then(hide(), comeRoundAgain(row));
}

/// A flake that was taken floats on unseen, and pays again for each further contact.
void addScoring(Template& flake, const Flake& row)
{
    const Rule takenByBird = flake.rule("Logic_PlayerBirdCollision");
    takenByBird.whenAll(collisionWith("PlayerBird"), gameIs(gameRunning))
        .then(score.changeBy(fmt::format("+ {}", row.points)), hide());
    // Added after hide(), so the flake vanishes before it is moved. The other flakes keep floating
    // until the screen cycle fetches them.
    if (row.isCommonest)
        takenByBird.then(comeRoundAgain(row));

    // The blue bird earns the same for every colour: 250 for a flake that is worth 100 to the
    // player's bird, and 250 for one worth 500.
    flake.rule("Logic_FlyingBirdCollision")
        .whenAll(collisionWith("FlyBirdBlue"), gameIs(gameRunning))
        .then(score.changeBy("+ 250"), hide());
    // A rule of its own, since the sound setting as a condition of the rule above would also stop
    // the scoring when sound is off.
    flake.rule("FlyingBirdCollisionSound")
        .whenAll(collisionWith("FlyBirdBlue"), soundEffectsOn(), gameIs(gameRunning))
        .then(playSound("SnowFlake.mp3"));
}

Template flakeTemplate(const Flake& row)
{
    // The velocity rules read the speed property by expression, so changing the property is enough
    // to suit another screen.
    const auto adjustTo = [](FlakeFit fit) -> Actions {
        return {scaleTo(fit.scale), scaleBodyTo(fit.bodyScale),
                set("@Properties.speed", fit.speed).named("ChangeSpeed")};
    };

    Template flake(row.name);
    flake.body(row.placement, {.type = "SnowColored",
                               .collidesWith = {"FlyBirdBlue", "PlayerBird"},
                               .radius = row.radius,
                               .center = row.center,
                               .isSensor = true,
                               .scale = row.large.bodyScale});
    flake.sprite({atlasOne, row.firstFrame},
                 {.zIndex = row.zIndex, .pivot = row.placement.size / 2, .scale = uniform(row.large.scale)});
    // The template starts out with the large fit, which is why only the medium and small screens
    // need a rule to adjust it.
    flake.property("type", 0).property("speed", row.large.speed);
    onMediumScreen(flake).then(adjustTo(row.medium));
    onSmallScreen(flake).then(adjustTo(row.small));

    addShapes(flake, row);
    addFloating(flake, row);
    addScoring(flake, row);
    return flake;
}

} // namespace

Templates snowflakes()
{
    return family(flakeTable, flakeTemplate);
}

} // namespace quillmoor

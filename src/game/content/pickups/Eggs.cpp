#include "game/content/pickups/Pickups.h"

namespace quillmoor {

namespace {

struct Egg {
    const char* name;
    int threshold;
    int speed;
    int frame;
    int zIndex;
    Placement placement;
};

// clang-format off
constexpr Egg eggTable[] = {
    // name   threshold  speed frame z    start             size
    {"EggRed",    2000,  500,  59,   15, {{-183.5, 223.1},   {100, 88}}},
    {"EggGreen",  7500,  600,  55,   16, {{-285.9, 220.8},   {102, 88}}},
    {"EggOrange", 15000, 600,  57,   17, {{-382.45, 220.1},  {100, 86}}},
    {"EggGuava",  25000, 600,  56,   18, {{-488.35, 214.55}, {108, 92}}},
    {"EggBlack",  35000, 600,  53,   19, {{-589.15, 212.8},  {108, 92}}},
    {"EggPurple", 45000, 600,  58,   20, {{-679.4, 212.4},   {102, 88}}},
    {"EggBlue",   60000, 600,  54,   21, {{-776.6, 213},     {98, 90}}},
};
// clang-format on

/// A launch rule holds for the rest of the run, which is why the egg comes only once.
void addCrossing(Template& egg, int threshold)
{
    const auto whenEarned = [&](Screen screen, const char* name) {
        return onScreen(egg, screen, name).whenAll(atLeast(score.textPath(), threshold));
    };
    const auto launch = [](const char* velocity) -> Actions {
        return {tilt(), show(), setVelocity(velocity)};
    };

    whenEarned(Screen::Large, "InitializeMotion_LRG")
        .then(launch("setPoint(-Self.Properties.speed  , -45 )"));
    whenEarned(Screen::Medium, "InitializeMotion_MED")
        .then(scaleTo(0.75), scaleBodyTo(0.75), launch("setPoint(-Self.Properties.speed + 200 , -10 )"));
    whenEarned(Screen::Small, "InitializeMotion_SML")
        .then(scaleTo(0.6), scaleBodyTo(0.6), launch("setPoint(-Self.Properties.speed +150 , -30 )"));

    // Eggs start left of the screen, so this also takes them to their waiting place in the first tick.
    egg.rule("Logic_ExitScreen")
        .whenAny(below("@Spatial.x", -20), gameIs(gameOver))
        .then(hide(), stopMoving(),
              moveBodyTo("setPoint( Game.Screen.width + 200 , Game.Screen.height - 225 )")
                  .named("SetInitialPosition"));
}

Template eggTemplate(const Egg& row)
{
    Template egg(row.name);
    egg.body(row.placement,
             {.type = "Egg", .collidesWith = {"PlayerBird"}, .radius = 47.67598976424087, .center = {1, -2}});
    egg.sprite({atlasOne, row.frame}, {.zIndex = row.zIndex, .pivot = {50, 44}, .alpha = 0});
    egg.property("speed", row.speed);
    addCrossing(egg, row.threshold);

    // It travels on unseen, and pays again for each further bird that it meets.
    egg.rule("CollisionPlayerBird")
        .whenAll(gameIs(gameRunning), collisionWith("PlayerBird"))
        .then(stoke.changeBy("+ 1"), hide(),
              set("#TestFrostly.FrostlyState.currentState", "Moving").named("FrostlyToMove"));
    return egg;
}

} // namespace

Templates eggs()
{
    return family(eggTable, eggTemplate);
}

} // namespace quillmoor

/*
 * Builds the trees from rows of data, since they differ in picture, place, outline and timing but
 * share their behaviour. A tree has the single state "Moving", no snowball rule, and a collision
 * list that names just the player's bird. The launch rule writes the state after the row's start
 * delay, and the cycle asks for that state before a crossing.
 */
#include "game/content/obstacles/Obstacle.h"
#include "game/content/obstacles/Obstacles.h"

namespace quillmoor {

namespace {

// The rows in `trees()` use designated initialisers, which must follow the order of these fields.
struct Tree {
    const char* name;
    int frame;
    int zIndex;
    Placement placement;
    Point pivot;
    std::vector<Point> outline;
    // Delay from the start of a game until "Moving" is written. It is separate from `waitSeconds`,
    // which goes to the cycle for all three screen classes.
    double startSeconds;
    double waitSeconds;
};

Template treeTemplate(const Tree& row)
{
    const std::string state = "@TreeState.currentState";

    Template tree(row.name);
    tree.body(row.placement, {.type = "Tree", .collidesWith = {"PlayerBird"}, .vertices = row.outline});
    tree.sprite({atlasTwo, row.frame}, {.zIndex = row.zIndex, .pivot = row.pivot, .alpha = 0});
    // Read by the velocity strings: 900 gives -900 across on the large screen and -900 + 200 =
    // -700 on the medium one.
    tree.property("speed", 900);

    tree.stateMachine("TreeState", "Moving", {{"Moving"}});
    tree.logicMap("Logic_TreeState", "@TreeState").on("Moving", tilt());
    parkAtGameOver(tree).on(gameStarted, afterLaunch(row.startSeconds, state, "Moving"));
    // clang-format off
    addCycle(tree, {
        .ready = is(state, "Moving"),
        .waitsForPlayer = true,
        .large  = {.top = 260, .bottomMargin = 100, .waitSeconds = row.waitSeconds,
                   .entryHeights = lowerSlope,
                   .velocity = "setPoint(-Self.Properties.speed , -80)"},
        .medium = {.scale = 0.65, .top = 205, .bottomMargin = 50, .waitSeconds = row.waitSeconds,
                   .entryHeights = "285, Game.Screen.height  - 50",
                   .velocity = "setPoint(-Self.Properties.speed + 200 , -50 )"},
        .small  = {.scale = 0.5, .top = 160, .bottomMargin = 65, .waitSeconds = row.waitSeconds,
                   .entryMargin = 200, .entryHeights = "200, Game.Screen.height",
                   .newSpeed = 600, .velocity = "setPoint(-(Self.Properties.speed - 300) , -25 )"},
    });
    // clang-format on
    return tree;
}

} // namespace

Templates trees()
{
    // The start delays of 4.5 and 5 seconds and the waits of 0.3 and 1 keep the two trees from
    // moving in step.
    return {treeTemplate({.name = "TreeOb",
                          .frame = 41,
                          .zIndex = 28,
                          .placement = {{-158.55, 1055.85}, {174, 206}},
                          .pivot = {80, 170},
                          .outline = {{48, 23}, {-58, 20}, {-15, -72}},
                          .startSeconds = 4.5,
                          .waitSeconds = 0.3}),
            treeTemplate({.name = "TreeOb2",
                          .frame = 42,
                          .zIndex = 27,
                          .placement = {{-1177.65, 1061.1}, {224, 206}},
                          .pivot = {110, 170},
                          .outline = {{42, 17}, {-97, 19}, {-17, -82}},
                          .startSeconds = 5,
                          .waitSeconds = 1})};
}

} // namespace quillmoor

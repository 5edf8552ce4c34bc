/*
 * Builds the label and buttons shown when a run ends. Both kinds follow the game state: they wait
 * off the screen while a game runs, then slide to a resting place read from their own properties.
 * Rules for the screen class rewrite those properties, so one position expression serves all
 * sizes. The buttons also share a row description and act on release while visible.
 */
#include "game/content/ShareAddresses.h"
#include "game/content/overlays/Overlays.h"

namespace quillmoor {

namespace {

Template gameOverLabel()
{
    const std::string offScreen = "setPoint( Game.Screen.width / 2, -1020 )";
    const std::string restingPlace = "setPoint( Game.Screen.width / 2, Self.Properties.startingYPosition )";

    Template label("NoJoyLabel", WhilePaused::Runs);
    label.place({{960, -1020}, {672, 144}});
    label.sprite({atlasTwo, 1}, {.layer = lowerOverlay, .zIndex = 17, .pivot = {336, 72}, .alpha = 0});
    label.property("startingYPosition", 456);
    onMediumScreen(label).then(scaleTo(0.67), setStartY(expr("( Game.Screen.height /2) -140")));
    onSmallScreen(label).then(scaleTo(0.5), setStartY(135));
    // Going back to the title leaves the game state at game over, so the state rules below would
    // not hide the label; this one does.
    label.rule("Hide").whenAll(titlePageUp()).then(hide());
    followGame(label)
        .on(gameRunning, moveTo(offScreen).named("MoveOffScreen"), hide())
        .on(gameOver, slide(offScreen, restingPlace, 0.3).toCompletion().named("MoveOnScreen"), show());
    return label;
}

/// The buttons come in pairs, one to each side; a row says where a pair comes from and how low it rests.
struct ButtonRow {
    // Kept as text because it is pasted into a position expression, and the bottom row's value
    // depends on the screen height.
    const char* offScreenY;
    double slideSeconds;
    int largeY;
    const char* mediumY;
    const char* smallY;
};

constexpr ButtonRow topRow{"-420", 0.6, 140, "140", "55"};
constexpr ButtonRow bottomRow{"Game.Screen.height + 160", 0.5, 834, "Game.Screen.height - 200", "365"};

// Filled by position in `gameOverOverlay()`, so reordering the fields means reordering the rows
// there.
struct GameOverButton {
    const char* name;
    Placement placement;
    int frame;
    Point pivot;
    int zIndex;
    ButtonRow row;
    // A number suffices for the large layout, while the other two are expressions that may measure
    // from the screen's edge.
    int largeX;
    const char* mediumX;
    const char* smallX;
    Action action;
};

Template gameOverButton(const GameOverButton& item)
{
    const ButtonRow& row = item.row;
    // The x stays a property reference inside the text, so it follows the screen class. For
    // `bottomRow` the result is "setPoint( Self.Properties.startingXPosition, Game.Screen.height +
    // 160 )".
    const std::string offScreen =
        fmt::format("setPoint( Self.Properties.startingXPosition, {} )", row.offScreenY);
    const std::string restingPlace =
        "setPoint( Self.Properties.startingXPosition, Self.Properties.startingYPosition )";

    Template button(item.name, WhilePaused::Runs);
    button.place(item.placement);
    button.sprite({atlasOne, item.frame},
                  {.layer = lowerOverlay, .zIndex = item.zIndex, .pivot = item.pivot, .alpha = 0});
    button.property("startingXPosition", item.largeX).property("startingYPosition", row.largeY);
    onMediumScreen(button).then(scaleTo(0.67), setStartX(expr(item.mediumX)), setStartY(expr(row.mediumY)));
    onSmallScreen(button).then(scaleTo(0.5), setStartX(expr(item.smallX)), setStartY(expr(row.smallY)));
    // A plain move could lose to an entry slide that is still running, so the buttons are held off
    // the screen instead.
    followGame(button)
        .on(gameRunning, keepOffScreen(offScreen), hide())
        .on(gameOver, slide(offScreen, restingPlace, row.slideSeconds).toCompletion().named("MoveOnScreen"),
            show());
    whenReleasedWhileShown(button, "Logic_TouchUp", offScreen, {item.action});
    return button;
}

} // namespace

Templates gameOverOverlay()
{
    // Both lie 275 from their edge: on a screen 1280 wide the pair rests at 275 and 1005.
    const char* const left = "275";
    const char* const right = "Game.Screen.width - 275";
    // clang-format off
    return {
        gameOverLabel(),
        //              name                  position and size          frame pivot       z   row        x by screen class
        gameOverButton({"ReturnToMainButton", {{300, 1240}, {332, 260}},  38, {166, 130}, 10, bottomRow, 300,  left,  "120",
                        bringTitlePageBack()}),
        gameOverButton({"PlayAgainButton",    {{1620, 1220}, {320, 254}}, 41, {160, 126}, 12, bottomRow, 1620, right, "680",
                        changeGameTo(gameLoaded).named("RestartLevel")}),
        gameOverButton({"TwitterButton",      {{302, -420}, {172, 164}},  47, {86, 82},   16, topRow,    300,  left,  "150",
                        openPage(firstShareAddress)}),
        gameOverButton({"FaceBookButton",     {{1404, -420}, {166, 160}}, 37, {83, 80},   14, topRow,    1622, right, "650",
                        openPage(secondShareAddress)}),
    };
    // clang-format on
}

} // namespace quillmoor

/*
 * Builds the button that throws snowballs and settles the stock. Throws are only counted while the
 * touch lasts, and the count is taken from the stock in one step at the release. Until then the
 * true remainder is the stock less the unpaid throws, which is why a throw compares the two.
 */
#include "game/content/hud/Hud.h"

namespace quillmoor {

namespace {

/// Counts the snowballs that have been thrown, but not yet taken from the stock.
constexpr const char* unpaidPath = "@Properties.unpaidSnowballs";

// Each rule asks for its touch first, so that it sees every touch begin and end.
void addThrowing(Template& button)
{
    // With a stock of 2, two throws bring the unpaid count to 2; the stock is then no longer above
    // it, and no third snowball is spawned.
    const Action throwOne =
        onlyIf({gameIs(gameRunning), above(snowballs.path(), unpaidPath)},
               {spawn("ThrowSnowBall", "Entity.BirdRed.Spatial.x", "Entity.BirdRed.Spatial.y"),
                set(unpaidPath, expr("Self.Properties.unpaidSnowballs + 1"))});

    // The name must match `unpaidPath` and the expressions that read it through Self.Properties.
    button.property("unpaidSnowballs", 0);
    button.rule("Logic_Touch").whenAll(touchHeld()).then(after(0, throwOne).named("SpawnTimer"));
    // The count is cleared last, since the subtraction needs it: a stock of 5 with 3 unpaid
    // becomes 2, then the text follows, then the count is 0.
    button.rule("Logic_DecrementSnowballCount")
        .whenAll(touchReleased(), above(unpaidPath, 0))
        .then(set(snowballs.path(), expr(snowballs.term() + " - Self.Properties.unpaidSnowballs"))
                  .named("UpdateSnowballCount"),
              set(snowballs.textPath(), valueOf(snowballs.path())).named("UpdateSnowballCountDisplay"),
              set(unpaidPath, 0));
}

} // namespace

Template throwButton()
{
    Template button("SnowballThrowButton", WhilePaused::Runs);
    button.place({{1808, 969}, {346, 342}});
    button.sprite({atlasOne, 44},
                  {.layer = upperOverlay, .zIndex = 6, .pivot = {173, 171}, .scale = uniform(0.55)});

    button.property("startingXPosition", 1788).property("startingYPosition", 920);
    onMediumScreen(button).then(scaleTo(0.4), setStartX(expr("Game.Screen.width  - 100")),
                                setStartY(expr("Game.Screen.height - 100")));
    onSmallScreen(button).then(scaleTo(0.3), setStartX(730), setStartY(400));
    takeStartPlaceWhenRunning(button);

    // Clearing the count at each load keeps throws left unpaid from being charged to the new
    // stock.
    followGame(button).on(gameLoaded, set(unpaidPath, 0)).on(gameRunning, show()).on(gameOver, hide());
    followGame(button, "Logic_PauseScreen")
        .on(gamePaused, hide().named("AlphaToZero"))
        .on(gameRunning, show().named("AlphaToOne"));
    addThrowing(button);
    return button;
}

} // namespace quillmoor

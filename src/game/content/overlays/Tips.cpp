/*
 * Offers a tips button in the pause overlay and the page it opens. The button moves the page on by
 * the entity name "TipsPage" and sets a global lock, which keeps the overlay's other items from
 * acting on presses. Releasing a touch on the page sends it away and clears the lock, so opening
 * and closing have to stay paired.
 */
#include "game/content/overlays/Overlays.h"

namespace quillmoor {

namespace {

/// While this is 1 the rest of the pause overlay ignores touches.
Action lockPauseOverlay(int flag)
{
    return set("#Globals.Data.overLayer", flag).named("ToggleOverLayer");
}

Template tipsButton()
{
    const std::string offScreen = "setPoint( Self.Properties.startingXPosition , -420)";
    // Reads the destination from the page's own properties, both 0, so the page lands at the top
    // left corner. Renaming the page means changing these paths too.
    const Action openTips = set("#TipsPage.BasicSpatial.position",
                                expr("setPoint( Entity.TipsPage.Properties.startingXPosition,  "
                                     "Entity.TipsPage.Properties.startingYPosition )"))
                                .named("MoveTipsOnScreen");

    Template button("TipsButton", WhilePaused::Runs);
    button.place({{1646, -420}, {266, 264}});
    button.sprite({atlasOne, 46}, {.layer = upperOverlay, .zIndex = 8, .pivot = {133, 132}, .alpha = 0});
    button.property("startingXPosition", 1625).property("startingYPosition", 246);
    onScreen(button, Screen::Medium, "Logic_Position_MED")
        .then(setStartX(expr("Game.Screen.width - 175")), setStartY(130), scaleTo(0.67))
        .otherwise(setStartX(expr("1646")), setStartY(175));
    onScreen(button, Screen::Small, "Logic_Position_Small")
        .then(setStartX(expr("Game.Screen.width - 100")), setStartY(100), scaleTo(0.5));

    // Game over has no entry here; under the title page, the rule added by
    // `whenReleasedWhileShown` hides the button.
    followGame(button)
        .on(gamePaused,
            slide(offScreen,
                  "setPoint( Self.Properties.startingXPosition , Self.Properties.startingYPosition )", 0.9)
                .toCompletion()
                .named("MoveOnScreen"),
            show().named("AlphaToOne"))
        .on(gameRunning, keepOffScreen(offScreen).named("StartOffScreen"), hide().named("AlphaToZero"));
    whenReleasedWhileShown(button, "Logic_Touch", offScreen, {openTips, lockPauseOverlay(1)});
    return button;
}

Template tipsPage()
{
    Template page("TipsPage", WhilePaused::Runs);
    // At y = -2300 a page 1080 high ends at -1220, well above the screen.
    page.place({{4.7, -2300}, {1920, 1080}});
    // Touched on its picture, the page would never go without Tips.png, and Resume and Quit would stay
    // locked.
    page.touchablePicture("Tips.png", {.layer = upperOverlay, .zIndex = 10, .alpha = 0});
    page.property("startingXPosition", 0).property("startingYPosition", 0);
    onScreen(page, Screen::Medium, "Logic_Position_MED").then(scaleTo(0.67));
    // The axes scale separately: 1920 * 0.42 gives about 806 across, and 1080 * 0.445 about 481
    // down.
    onScreen(page, Screen::Small, "Logic_Position_Small").then(scaleTo({0.42, 0.445}));

    page.rule("Hide")
        .whenAll(above("#FrontBG.BasicSpatial.y", -100))
        .then(show())
        .otherwise(show().named("SHow"));
    followGame(page).on(gameRunning, hide()).on(gameOver, hide()).on(gamePaused, show());
    // Ties the lock to the page's position. The parking height of -2300 is below the limit of
    // -100, so a page that has been sent away does not set the lock again.
    page.rule("OverLayer").whenAll(above("@BasicSpatial.y", -100)).then(lockPauseOverlay(1));
    page.rule("Logic_Touch")
        .whenAll(touchReleased())
        .then(moveTo("setPoint( 0, -2300)").named("MoveTipsPageOff"), lockPauseOverlay(0));
    return page;
}

} // namespace

Templates tips()
{
    return {tipsButton(), tipsPage()};
}

} // namespace quillmoor

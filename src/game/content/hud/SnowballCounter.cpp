/*
 * Makes the three entities of the snowball stock. The number holds the stock as a property and
 * carries a state machine with the states Empty and Loaded. The manager draws no count itself: it
 * fills the stock, sets that machine from the amount, and turns each state into a global flag. The
 * picture only follows the screen and the game's state.
 */
#include "game/content/hud/Hud.h"

namespace quillmoor {

namespace {

// Both users are built to run during a pause, so they still tick when the paused state comes and
// can hide then.
void showOnlyWhileRunning(Template& entity)
{
    followGame(entity)
        .on(gameRunning, show().named("AplhaToOne"))
        .on(gamePaused, hide())
        .on(gameOver, hide());
}

Template stockNumber()
{
    Template number(snowballs.entity, WhilePaused::Runs);
    number.place({{170, 1010}, {47, 18}});
    number.text("0", "score", 0xFFFFFF, {.layer = upperOverlay, .zIndex = 1, .alpha = 0.9});
    number.property("startingXPosition", 1780)
        .property("startingYPosition", 920)
        .property(snowballs.field, 0);
    number.stateMachine("CounterState", "Loaded", {{"Empty"}, {"Loaded"}});
    showOnlyWhileRunning(number);

    // Both branches set the start place, so the 1780 and 920 above do not last. At a screen height
    // of 1080 the large place is (170, 1020).
    onMediumScreen(number)
        .then(setStartX(115), setStartY(expr("Game.Screen.height - 45")))
        .otherwise(setStartX(170), setStartY(expr("Game.Screen.height - 60")));
    onSmallScreen(number).then(setStartX(110), setStartY(expr("Game.Screen.height - 50")));
    takeStartPlaceWhenRunning(number);
    return number;
}

Template stockPicture()
{
    Template picture("SnowBallCountGraphic", WhilePaused::Runs);
    picture.place({{80, 1008.65}, {210, 186}});
    // The pivot is the middle of the 210 by 186 picture, so scaling leaves it centred on its
    // place.
    picture.sprite({atlasOne, 86},
                   {.layer = upperOverlay, .zIndex = 7, .pivot = {105, 93}, .scale = uniform(0.65)});
    showOnlyWhileRunning(picture);

    // This tests the resolution and not the class, so it also places the picture on small screens.
    picture.rule("Logic_Scale_Med")
        .whenAll(below("#Game.Screen.screenResolutionX", 1281), below("#Game.Screen.screenResolutionY", 721))
        .then(scaleTo(0.5), moveTo("setPoint( 50, Game.Screen.height - 50 )"))
        .otherwise(moveTo("setPoint( 80, Game.Screen.height  - 70)").named("SetPosition"));
    // Only the scale is set here. A 1280 by 720 screen still meets the limits of 1281 and 721
    // above.
    onSmallScreen(picture).then(scaleTo(0.4));
    return picture;
}

Template stockManager()
{
    // This path spells out the entity's name, so it must agree with `snowballs.entity`, under
    // which the machine is built.
    const std::string counterState = "#SnowBallCount.CounterState.currentState";
    const Actions refill = snowballs.setTo(expr("Globals.Data.loadingSnowballs"));
    const auto publishEmpty = [](int flag) {
        return set("#Globals.Data.HopeSnowBall", flag).named("SetHopeSnowBall");
    };

    Template manager("SnowBallCountManager", WhilePaused::Runs);
    placeMarker(manager, {-2.25, -77.95}, 0xFF9900, upperOverlay, 2);
    // The amount must be written before the refill, which reads it back from the global.
    manager.rule("StartingSnowballsAmount")
        .then(set("#Globals.Data.loadingSnowballs", 30).named("SetSnowballsAmount"), refill);
    followGame(manager, "Logic_GameStarted").on(gameLoaded, refill);

    manager.rule("Logic_LoadedState")
        .whenAll(above(snowballs.path(), 0))
        .then(set(counterState, "Loaded").named("SetLoadedState"));
    manager.rule("Logic_SetEmptyState")
        .whenAll(is(snowballs.path(), 0))
        .then(set(counterState, "Empty").named("SetEmptyState"));
    // The flag is 1 while the stock is empty: the last snowball takes the stock from 1 to 0, the
    // state to Empty and the flag to 1.
    manager.logicMap("Logic_SnowBallCounterState", "#SnowBallCount.CounterState")
        .on("Empty", publishEmpty(1))
        .on("Loaded", publishEmpty(0));
    return manager;
}

} // namespace

Templates snowballCounter()
{
    return {stockNumber(), stockPicture(), stockManager()};
}

} // namespace quillmoor

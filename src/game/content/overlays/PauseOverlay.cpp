/*
 * Runs the pause overlay and the button that opens it. Pressing the pause button changes the game
 * state and pauses the game; the shade, label, Resume and Quit watch that state and bring
 * themselves on or off. Resume and Quit are built by one function from rows of data, and their
 * presses count only while the game is paused and the tips page is closed. The templates run while
 * paused, as they could not react otherwise.
 */
#include "game/content/overlays/Overlays.h"

namespace quillmoor {

namespace {

Template pauseButton()
{
    // Reads the lives through their text path; a run that can be paused has more than 0.
    const Condition alive = above(stoke.textPath(), 0);
    // Puts the button above the screen first, then slides it down after 3.5 seconds. `x` is text
    // so that it may be an expression: "1780" with 120 gives "setPoint(1780, 120 )".
    const auto dropIn = [](const char* x, int fromY, int toY) -> Actions {
        const auto at = [x](int y) { return fmt::format("setPoint({}, {} )", x, y); };
        return {set("@BasicSpatial.y", fromY).named("MoveOffScreen"),
                slide(at(fromY), at(toY), 1).delayed(3.5)};
    };

    Template button("NewPauseBtn", WhilePaused::Runs);
    button.place({{1780, -120}, {200, 200}});
    // Touched on its picture, the button could not pause a run without PauseButton.png.
    button.touchablePicture(
        "PauseButton.png",
        {.layer = upperOverlay, .zIndex = 0, .pivot = {100, 100}, .scale = uniform(0.8), .alpha = 0.4});
    onScreen(button, Screen::Large, "Logic_LRG").whenAll(alive).then(dropIn("1780", -120, 120));
    onMediumScreen(button).whenAll(alive).then(scaleTo(0.8), dropIn("Game.Screen.width - 100", -100, 100));
    onSmallScreen(button).whenAll(alive).then(scaleTo(0.5), dropIn("Game.Screen.width - 70", -100, 60));

    followGame(button)
        .on(gameRunning, set("@Renderer.alpha", 0.4).named("Show"))
        .on(gamePaused, hide())
        .on(gameOver, hide());
    // The lives read 0 from a game over until the next run is loaded. Asked behind that lock, the touch would
    // miss a finger that lifts from the button meanwhile, still hold as the next run began while another
    // finger is down, and pause that run. So the rule asks for the touch alone, and for the lock in `onlyIf`.
    button.rule("Logic_PauseGame")
        .whenAll(touchHeld())
        .then(onlyIf({alive, gameIs(gameRunning)},
                     {changeGameTo(gamePaused).named("ChangeToPausedState"), pauseGame()}));
    return button;
}

/// It also lies under the game-over overlay.
Template shade()
{
    // Shared by pause and game over, so the shade behaves the same under both overlays.
    const Actions cover = {set("@BasicSpatial.y", 0).named("MoveOnScreen"), show()};

    Template shade("PauseScreenBG", WhilePaused::Runs);
    shade.place({{0.05, 1350.05}, {1920, 1080}});
    shade.rectangle(0x000000, {.layer = lowerOverlay, .zIndex = 4}).with("mouseEnabled", true);
    // The 1920 by 1080 rectangle shrinks to about 1286 by 724 here and to 960 by 540 on a small
    // screen, so it has to match the sizes of those classes.
    onMediumScreen(shade).then(scaleTo(0.67));
    onSmallScreen(shade).then(scaleTo(0.5));
    followGame(shade, "Logic_ScreenPosition")
        .on(gameRunning, set("@BasicSpatial.y", expr("Game.Screen.height")).named("MoveOffScreen"), hide())
        .on(gamePaused, cover)
        .on(gameOver, cover);
    return shade;
}

// `Self` is whichever item runs the slide, so the label and both choices share this text but rest
// at their own heights.
constexpr const char* centredRestingPlace =
    "setPoint( Game.Screen.width / 2, Self.Properties.startingYPosition)";

Template pausedLabel()
{
    // These paths spell out the entity's name instead of using "@", so they must change together
    // with the name given to the template below.
    const std::string position = "#GamePausedLabel.BasicSpatial.position";
    const std::string alpha = "#GamePausedLabel.Renderer.alpha";
    const std::string offScreen = "setPoint( Game.Screen.width / 2, - 875)";

    Template label("GamePausedLabel", WhilePaused::Runs);
    label.place({{953, -875}, {804, 66}});
    label.sprite({atlasTwo, 0}, {.layer = lowerOverlay, .zIndex = 15, .pivot = {402, 33}, .alpha = 0});
    label.property("startingYPosition", 370);
    // `otherwise` also covers small screens, for which the next rule writes its own height of 100.
    onMediumScreen(label).then(scaleTo(0.67), setStartY(expr("155"))).otherwise(setStartY(expr("180")));
    onSmallScreen(label).then(scaleTo(0.5), set("#GamePausedLabel.Properties.startingYPosition", 100));
    followGame(label)
        .on(gameRunning, set(position, expr(offScreen)).named("MoveOffScreen"), set(alpha, 0).named("Hide"))
        .on(gamePaused,
            tween(position, offScreen, centredRestingPlace, 0.3)
                .delayed(0.2)
                .toCompletion()
                .named("MoveOnScreen"),
            set(alpha, 1).named("Show"))
        .on(gameOver, hide());
    return label;
}

struct PauseChoice {
    const char* name;
    int frame;
    int zIndex;
    // Halved to give the pivot, so the picture is centred on its position: {322, 258} gives {161,
    // 129}.
    Point size;
    // Used for both the initial placement and the off-screen expression, which keeps the two in
    // agreement.
    double offScreenY;
    // Staggers the entrance: Resume starts after 0.1 seconds, Quit after 0.15 and the label after
    // 0.2.
    double slideDelay;
    // A first value that the screen rules replace; Resume goes from 834 to 670 on a large screen.
    int initialY;
    const char* largeY;
    const char* mediumY;
    double mediumScale;
    int smallY;
    Actions actions;
};

Template pauseChoice(const PauseChoice& choice)
{
    const std::string offScreen = fmt::format("setPoint( Game.Screen.width / 2, {})", choice.offScreenY);

    Template button(choice.name, WhilePaused::Runs);
    button.place({{960, choice.offScreenY}, choice.size});
    button.sprite({atlasOne, choice.frame},
                  {.layer = lowerOverlay, .zIndex = choice.zIndex, .pivot = choice.size / 2, .alpha = 0});
    button.property("startingYPosition", choice.initialY);
    onMediumScreen(button)
        .then(scaleTo(choice.mediumScale), setStartY(expr(choice.mediumY)))
        .otherwise(setStartY(expr(choice.largeY)));
    onSmallScreen(button).then(scaleTo(0.5), setStartY(choice.smallY));

    // The state rules below have no entry for game over, which is where Quit leads. This rule
    // hides the choices once the title page is up.
    button.rule("Hide").whenAll(titlePageUp()).then(hide());
    followGame(button)
        .on(gamePaused,
            slide(offScreen, centredRestingPlace, 0.3)
                .delayed(choice.slideDelay)
                .toCompletion()
                .named("MoveOnScreen"),
            show())
        .on(gameRunning, moveTo(offScreen).named("MoveOffScreen"), hide());
    whenPressedInPause(button, "Logic_TouchUp", choice.actions);
    return button;
}

Template resumeButton()
{
    return pauseChoice({.name = "ResumeButton",
                        .frame = 43,
                        .zIndex = 11,
                        .size = {322, 258},
                        .offScreenY = -460,
                        .slideDelay = 0.1,
                        .initialY = 834,
                        .largeY = "670",
                        .mediumY = "500",
                        .mediumScale = 0.64,
                        .smallY = 340,
                        .actions = {resumeGame(), changeGameTo(gameRunning).named("ChangeToRunningState")}});
}

Template quitButton()
{
    // Quit ends the run by way of game over, not by returning to the running state. That also
    // wakes the game-over overlay, whose own title-page rules hide it again when the title comes
    // back.
    return pauseChoice(
        {.name = "QuitButton",
         .frame = 42,
         .zIndex = 13,
         .size = {290, 232},
         .offScreenY = -705,
         .slideDelay = 0.15,
         .initialY = 564,
         .largeY = "380",
         .mediumY = "315",
         .mediumScale = 0.67,
         .smallY = 200,
         .actions = {changeGameTo(gameOver).named("EndGame"), resumeGame(), bringTitlePageBack()}});
}

} // namespace

Templates pauseOverlay()
{
    return {pauseButton(), shade(), pausedLabel(), resumeButton(), quitButton()};
}

} // namespace quillmoor

/*
 * Builds the switches for effects and music. A shared function supplies the slide, the wobble and
 * the press rule, while the caller supplies the action that flips a global flag between 0 and 1.
 * The caller must also add the resting-place properties afterwards, since the shared slide reads
 * them by name.
 */
#include "game/content/overlays/Overlays.h"

namespace quillmoor {

namespace {

/// Slides in from the left with the pause overlay, and wobbles when it is pressed.
Template soundToggle(const char* name, const Placement& placement, int frame, int zIndex, const Action& flip)
{
    // Swings 20 from the current rotation and back again, so that a press leaves the toggle at the
    // angle it had.
    const Action wobble =
        tween("@BasicSpatial.rotation", "Self.BasicSpatial.rotation", "Self.BasicSpatial.rotation + 20", 0.3)
            .pingPong()
            .toCompletion();

    Template toggle(name, WhilePaused::Runs);
    toggle.place(placement);
    toggle.sprite({atlasOne, frame},
                  {.layer = lowerOverlay, .zIndex = zIndex, .scale = uniform(0.9), .alpha = 0});
    // Moving off and sliding in use the same point at x = -500, so the entrance begins where the
    // toggle was parked.
    followGame(toggle)
        .on(gameRunning,
            moveTo("setPoint(  -500  ,  Self.Properties.startingYPosition  )").named("MoveOffScreen"),
            hide().named("HideButton"))
        .on(gamePaused,
            slide("setPoint( -500, Self.Properties.startingYPosition )",
                  "setPoint( Self.Properties.startingXPosition, Self.Properties.startingYPosition )", 0.3)
                .delayed(0.2)
                .toCompletion()
                .named("MoveOnScreen"),
            show().named("ShowButton"))
        .on(gameOver, hide());
    whenPressedInPause(toggle, "TouchUp", {flip, wobble});
    return toggle;
}

// The two entities bear each other's names; their pictures and labels tell the truth.

Template effectsToggle()
{
    // Adding 1 and taking the remainder by 2 swaps the values: 0 becomes 1, and 1 becomes 2 % 2 =
    // 0.
    const Action flip =
        set("#Globals.Data.soundFX", expr("(Globals.Data.soundFX + 1) % 2")).named("ToggleSoundFX");

    Template toggle = soundToggle("ToggleMusicButton", {{-728.95, 697}, {664, 156}}, 45, 8, flip);
    toggle.property("startingXPosition", 292).property("startingYPosition", 775);
    // The second branch serves large and small screens alike; the small rule further down then has
    // its own values, 35 and 285.
    onScreen(toggle, Screen::Medium, "Logic_Scale_MED")
        .then(scaleTo(0.6), setStartX(expr("50")), setStartY(expr("470")))
        .otherwise(setStartX(expr("80")), setStartY(expr("660")));
    onSmallScreen(toggle).then(scaleTo(0.4), setStartX(35), setStartY(285));
    // Dormant: the flag never reads as empty, so a game over leaves the effects as they are.
    toggle.rule("MuteUponGameOver").whenAll(gameIs(gameOver), is("#Globals.Data.soundFX", "")).then(flip);
    return toggle;
}

Template musicToggle()
{
    // A flag separate from the effects flag, so either sound can be silenced alone.
    const Action flip = set("#Globals.Data.soundsPlaying", expr("( Globals.Data.soundsPlaying + 1) % 2"))
                            .named("ToggleMusic");

    Template toggle = soundToggle("ToggleSoundFXButton", {{-729.45, 521.7}, {478, 156}}, 39, 7, flip);
    toggle.property("startingXPosition", 241).property("startingYPosition", 623);
    // Same pattern as the effects toggle, with heights that keep this one above it: 340 against
    // 470 on medium, 490 against 660 on large.
    onScreen(toggle, Screen::Medium, "Logic_Position_MED")
        .then(scaleTo(0.6), setStartX(expr("50")), setStartY(340))
        .otherwise(setStartX(expr("80")), setStartY(490));
    onScreen(toggle, Screen::Small, "Logic_Position_Small")
        .then(scaleTo(0.4), setStartX(expr("35")), setStartY(200));
    return toggle;
}

} // namespace

Templates soundToggles()
{
    return {effectsToggle(), musicToggle()};
}

} // namespace quillmoor

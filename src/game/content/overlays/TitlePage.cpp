#include "game/content/overlays/Overlays.h"

namespace quillmoor {

namespace {

/// Both pages hang from the middle of their top edge.
Template fullScreenPage(const char* name, WhilePaused whilePaused, Point position)
{
    Template page(name, whilePaused);
    page.place({position, {1920, 1080}});
    return page;
}

Look pageLook(int zIndex)
{
    return {.layer = upperOverlay, .zIndex = zIndex, .pivot = {960, 0}, .alpha = 0};
}

/// Its x tells the rest of the game whether the title page is up.
Template titlePicture()
{
    Template page = fullScreenPage("FrontBG", WhilePaused::Runs, {957, 0});
    page.picture("FrontPage.png", pageLook(11));
    onMediumScreen(page).then(scaleTo(0.67));
    onSmallScreen(page).then(scaleTo(0.45));
    page.rule("SetPosition").then(set("@BasicSpatial.x", expr("Game.Screen.width /2")).named("Position"));
    page.rule("ShowOrHide").whenAll(above("@BasicSpatial.x", -1000)).then(show()).otherwise(hide());
    return page;
}

Template touchZone(const char* name, Point position, double rotation, Point pivot, int zIndex)
{
    Template zone(name, WhilePaused::Runs);
    zone.place({position, {300, 200}, rotation});
    zone.rectangle(0x33FFFF, {.layer = upperOverlay, .zIndex = zIndex, .pivot = pivot});
    return zone;
}

/// Holds anew each time the title picture comes back.
Rule whenTitleAppears(Template& zone, Screen screen, const char* name)
{
    return onScreen(zone, screen, name).whenAll(above("#FrontBG.BasicSpatial.x", 0));
}

Template playZone()
{
    Template zone = touchZone("PlayButton", {866.4, 659.2}, -10, {0, 200}, 14);
    whenTitleAppears(zone, Screen::Large, "Position_LRG").then(moveTo("setPoint(860, 665 )"));
    whenTitleAppears(zone, Screen::Medium, "Position_MED").then(scaleTo(0.7), moveTo("setPoint( 530, 435 )"));
    whenTitleAppears(zone, Screen::Small, "Position_SML").then(scaleTo(0.5), moveTo("setPoint( 360, 290 )"));
    // Play can be touched while the how-to page is still sliding in, and the page then covers the run. Asked
    // behind the page's lock, the touch would miss its finger lifting under the page, still hold when the
    // page goes, and start the run again. So the rule asks for the touch alone, and for the lock in `onlyIf`.
    zone.rule("Logic_Touch")
        .whenAll(touchHeld())
        .then(onlyIf({is("#Globals.Data.HowToPage", 0)},
                     {set("#FrontBG.BasicSpatial.x", -3400).named("MoveOffFrontBG"),
                      set("@BasicSpatial.x", -2540).named("MoveOffPlay"),
                      set("#HowToPlayButton.BasicSpatial.x", -2060).named("MoveOffHowToPlay"),
                      changeGameTo(sceneSetup).named("ChangeSceneSetupState"),
                      set("#Globals.Data.overLayer", 0).named("OverLayerFromTipsReset")}));
    return zone;
}

Template howToZone()
{
    Template zone = touchZone("HowToPlayButton", {880.2, 771.15}, -15, {0, 0}, 12);
    whenTitleAppears(zone, Screen::Large, "Position_LRG").then(moveTo("setPoint( 880, 770 )"));
    whenTitleAppears(zone, Screen::Medium, "Position_MED")
        .then(scaleTo(0.69), moveTo("setPoint( 545, 515 )"));
    whenTitleAppears(zone, Screen::Small, "Position_SML")
        .then(scaleTo({0.5, 0.35}), moveTo("setPoint( 365, 350 )"));
    zone.rule("Logic_Touch")
        .whenAll(below("#HowToScreen.BasicSpatial.x", -2000), mouseDown())
        .then(tween("#HowToScreen.BasicSpatial.position", "Entity.HowToScreen.BasicSpatial.position",
                    "setPoint( Game.Screen.width /2 , 0)", 0.5)
                  .toCompletion()
                  .named("InterpolateHowTo"));
    return zone;
}

Template howToPage()
{
    const auto lockPlayZone = [](int flag) {
        return set("#Globals.Data.HowToPage", flag).named("ToggleScreenLock");
    };

    Template page = fullScreenPage("HowToScreen", WhilePaused::Stops, {-2400, -4});
    // Touched on its picture, the page would never go without Hows.png, and Play would stay locked.
    page.touchablePicture("Hows.png", pageLook(19));
    onScreen(page, Screen::Medium, "Position_MED").then(scaleTo(0.67));
    onScreen(page, Screen::Small, "Position_SML").then(scaleTo(0.45));
    page.rule("HideAds").whenAll(above("@BasicSpatial.x", 0)).then(hideBanner());
    page.rule("Logic_Touch")
        .whenAll(touchHeld())
        .then(slide("Self.BasicSpatial.position", "setPoint(-2500, 0)", 0.5)
                  .toCompletion()
                  .named("InterpolateBG"));
    page.rule("ShowOrHide")
        .whenAll(above("@BasicSpatial.x", -500))
        .then(show(), lockPlayZone(1))
        .otherwise(hide(), lockPlayZone(0));
    return page;
}

} // namespace

Templates titlePage()
{
    return {titlePicture(), playZone(), howToZone(), howToPage()};
}

} // namespace quillmoor

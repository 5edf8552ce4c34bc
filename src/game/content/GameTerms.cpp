/*
 * Gives names to the conditions, actions and rules that the game's templates share, and keeps
 * their property paths and expressions in one place. The functions only build descriptions; those
 * that take a `Template` also add to it. Paths with `#` begin at a named entity, paths with `@` at
 * a component. All of them are text, so a misspelt one still compiles.
 */
#include "game/content/GameTerms.h"

namespace quillmoor {

namespace {

// Shared by `gameIs` and `changeGameTo`, so the state that one sets is the state that the other
// tests.
constexpr const char* gameStatePath = "#GlobalGameState.GameStateMachine.currentState";

} // namespace

Condition gameIs(const char* state)
{
    return is(gameStatePath, state);
}

Action changeGameTo(const char* state)
{
    return set(gameStatePath, state);
}

LogicMap followGame(Template& entity, const std::string& name)
{
    // Ends at the machine itself, without the `currentState` of `gameStatePath`.
    return entity.logicMap(name, "#GlobalGameState.GameStateMachine");
}

Condition screenIs(Screen screen)
{
    return is("#Globals.Data.ScreenSize", static_cast<int>(screen));
}

Rule onScreen(Template& entity, Screen screen, const std::string& name)
{
    return entity.rule(name).whenAll(screenIs(screen));
}

Rule onMediumScreen(Template& entity)
{
    return onScreen(entity, Screen::Medium, "Logic_Scale_Med");
}

Rule onSmallScreen(Template& entity)
{
    return onScreen(entity, Screen::Small, "Logic_Scale_Small");
}

Action scaleTo(Point scale)
{
    return set("@Renderer.scale", scale).named("ScaleDown");
}

Action scaleTo(double scale)
{
    return scaleTo(uniform(scale));
}

Action scaleBodyTo(double scale)
{
    return set("@Spatial.collisionShapeScale", uniform(scale)).named("SacleDownCollisionSpatial");
}

Action hide()
{
    return set("@Renderer.alpha", 0).named("Hide");
}

Action show()
{
    return set("@Renderer.alpha", 1).named("Show");
}

Action moveTo(const std::string& place)
{
    return set("@BasicSpatial.position", expr(place)).named("Position");
}

TweenAction slide(const std::string& from, const std::string& to, double seconds)
{
    return tween("@BasicSpatial.position", from, to, seconds);
}

Action setStartX(const Source& x)
{
    return set("@Properties.startingXPosition", x).named("SetXPosition");
}

Action setStartY(const Source& y)
{
    return set("@Properties.startingYPosition", y).named("SetYPosition");
}

// Reads the two properties that `setStartX` and `setStartY` write, so call those to choose the
// place that this rule applies.
void takeStartPlaceWhenRunning(Template& entity)
{
    entity.rule("SetPosition")
        .whenAll(gameIs(gameRunning))
        .then(moveTo("setPoint( Self.Properties.startingXPosition , Self.Properties.startingYPosition )")
                  .named("SetPosition"));
}

// Addresses `@Spatial`, whereas `moveTo` addresses `@BasicSpatial`; the two are not
// interchangeable.
Action moveBodyTo(const std::string& place)
{
    return set("@Spatial.position", expr(place));
}

TweenAction moveBody(const std::string& from, const std::string& to, double seconds)
{
    return tween("@Spatial.position", from, to, seconds);
}

Action setVelocity(const std::string& velocity)
{
    return set("@Spatial.linearVelocity", expr(velocity)).named("AnimateAcrossScreen");
}

Action stopMoving()
{
    return setVelocity("setPoint(0 , 0)").named("StopMoving");
}

Action tilt()
{
    return keep("@Spatial.rotation", 5).named("TiltAngle");
}

Action keepInBand(int top, int bottomMargin)
{
    // `keepInBand(50, 80)` on a screen 768 high gives the limits 50 and 688. A negative margin
    // would put two minus signs into the expression.
    return keep("@Spatial.y", expr(fmt::format("clampToRange( Self.Spatial.y , {},  Game.Screen.height -{})",
                                               top, bottomMargin)));
}

Condition titlePageUp()
{
    // Holds again after `bringTitlePageBack`: on a screen 1024 wide that sets x to 512.
    return above("#FrontBG.BasicSpatial.x", -100);
}

Action bringTitlePageBack()
{
    return set("#FrontBG.BasicSpatial.position", expr("setPoint( Game.Screen.width /2, 0 )"))
        .named("MoveOnFrontBG");
}

Condition soundEffectsOn()
{
    return is("#Globals.Data.soundFX", 1);
}

Condition playerAtHome()
{
    return is("#BirdRed.Spatial.x", "#BirdRed.Properties.startingPositionX");
}

Actions Counter::setTo(const Source& value, const std::string& label) const
{
    // The value goes first, because the text is then read back from the same path.
    return {set(path(), value).named(label.empty() ? updateLabel : label),
            set(textPath(), valueOf(path())).named(displayLabel)};
}

Actions Counter::changeBy(const std::string& change) const
{
    // The change must begin with its operator: "+ 1" is appended to the counter's term after a
    // space.
    return setTo(expr(term() + " " + change));
}

Datum& placeMarker(Template& entity, Point position, int color, Layer layer, int zIndex)
{
    // The pivot below is the middle of this 100 by 100 size, so change both together.
    entity.place({position, {100, 100}});
    return entity.rectangle(color,
                            {.layer = layer, .zIndex = zIndex, .pivot = {50, 50}, .scale = uniform(0.6)});
}

} // namespace quillmoor

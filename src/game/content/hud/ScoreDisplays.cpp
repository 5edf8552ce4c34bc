/*
 * Builds the six texts of the score display, which all lie on the lower overlay. Two shared
 * builders do the placing: one moves a display straight to the spot for the screen's class, the
 * other keeps a resting place in the entity's properties and slides to it at a game over. Both
 * give the entity its spatial before the callers add the text, because the renderer follows the
 * spatial.
 */
#include "game/content/hud/Hud.h"

namespace quillmoor {

namespace {

/// A display of the top row, which moves with the screen's class.
Template topRowDisplay(const char* name, const Placement& placement, Point large, Point medium, Point small)
{
    const auto moveThere = [](Point place) {
        return moveTo(fmt::format("setPoint( {}, {} )", place.x, place.y));
    };
    Template display(name);
    display.place(placement);
    // The large spot is in the otherwise branch, so it replaces the place given above: the score
    // label is built at x 355 and goes to 365 on a large screen.
    onMediumScreen(display).then(moveThere(medium)).otherwise(moveThere(large).named("SetPosition"));
    onSmallScreen(display).then(moveThere(small));
    return display;
}

Template scoreLabel()
{
    Template label = topRowDisplay("ScoreLabel", {{355, 35}, {157, 18}}, {365, 35}, {315, 35}, {275, 20});
    label.text("SCORE:", "Track", 0x000000, {.layer = lowerOverlay, .zIndex = 0});
    // Only these two states change the alpha, so a pause leaves the label as it is.
    followGame(label).on(gameRunning, set("@Renderer.alpha", 1)).on(gameOver, set("@Renderer.alpha", 0));
    return label;
}

Template scoreNumber()
{
    Template number = topRowDisplay(score.entity, {{540, 35}, {47, 18}}, {540, 33}, {485, 34}, {445, 20});
    number.text("0", "score", 0xCC3366, {.layer = lowerOverlay, .zIndex = 1});
    number.property(score.field, 0);
    // Unlike the label's map, this rule covers every state: the number shows in all of them but
    // the game over.
    number.rule("Logic_Hide")
        .whenAll(gameIs(gameOver))
        .then(set("@Renderer.alpha", 0))
        .otherwise(set("@Renderer.alpha", 1));
    return number;
}

Template stokeLabel()
{
    Template label = topRowDisplay("StokeLabel", {{59, 36}, {159, 18}}, {60, 36}, {45, 36}, {25, 20});
    label.text("STOKE:", "Track", 0xCCFF66, {.layer = lowerOverlay, .zIndex = 2, .alpha = 0.9});
    followGame(label).on(gameLoaded, show()).on(gameOver, hide());
    return label;
}

Template stokeNumber()
{
    Template number = topRowDisplay(stoke.entity, {{240, 35}, {47, 18}}, {240, 35}, {215, 35}, {190, 20});
    number.text("0", "score", 0xCC3366, {.layer = lowerOverlay, .zIndex = 3, .alpha = 0.9});
    number.property(stoke.field, 0);
    followGame(number).on(gameLoaded, show()).on(gameOver, hide());
    return number;
}

struct RestingPlace {
    int x;
    int y;
};

/// A display that slides down onto the game-over overlay.
Template bestScoreDisplay(const char* name, double width, RestingPlace large, RestingPlace medium,
                          RestingPlace small)
{
    // The return type is spelled out because a lambda cannot deduce one from a braced list.
    const auto restAt = [](RestingPlace place) -> Actions {
        return {setStartX(place.x).named("SetPositionX"), setStartY(place.y).named("SetPositionY")};
    };
    // It is built at y -80, above the screen. The properties already hold the large resting place,
    // so only the two smaller classes need a rule.
    Template display(name, WhilePaused::Runs);
    display.place({{static_cast<double>(large.x), -80}, {width, 48}});
    display.property("startingXPosition", large.x).property("startingYPosition", large.y);
    onMediumScreen(display).then(restAt(medium));
    onSmallScreen(display).then(restAt(small));

    display.rule("Hide").whenAll(titlePageUp()).then(hide());
    // Each run puts the display back at -80, so that the next game over can slide it in again. On
    // a large screen the label goes from (820, -80) to (820, 590).
    followGame(display)
        .on(gameRunning, moveTo("setPoint( Self.Properties.startingXPosition, -80 )").named("MoveOffScreen"),
            hide())
        .on(gameOver,
            slide("setPoint( Self.Properties.startingXPosition, -80)",
                  "setPoint( Self.Properties.startingXPosition, Self.Properties.startingYPosition)", 0.2)
                .toCompletion()
                .named("MoveOnScreen"),
            show());
    return display;
}

Template bestScoreLabel()
{
    Template label = bestScoreDisplay("TopScoreLabel", 412, {820, 590}, {500, 320}, {400, 200});
    label.text("Best Score", "BeatUp", 0x99FFFF, {.layer = lowerOverlay, .zIndex = 6, .pivot = {206, 0}});
    return label;
}

Template bestScoreNumber()
{
    // On large and medium screens the number stands 255 to the right of its label and level with
    // it (1075 against 820, 755 against 500). On a small screen it goes 80 below the label
    // instead, so change the two together.
    Template number = bestScoreDisplay("TopScoreTxt", 58, {1075, 590}, {755, 320}, {250, 280});
    number.text("0", "BeatUp", 0xCCFF99, {.layer = lowerOverlay, .zIndex = 5, .pivot = {15, 0}});
    return number;
}

} // namespace

Templates scoreDisplays()
{
    return {scoreLabel(), scoreNumber(), stokeLabel(), stokeNumber(), bestScoreLabel(), bestScoreNumber()};
}

} // namespace quillmoor

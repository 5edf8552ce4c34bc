#include "game/content/overlays/Overlays.h"

namespace quillmoor {

void whenPressedInPause(Template& item, const std::string& ruleName, const Actions& actions)
{
    const Condition tipsClosed = is("#Globals.Data.overLayer", 0);
    item.rule(ruleName).whenAll(tipsClosed, touchHeld()).then(onlyIf({gameIs(gamePaused)}, actions));
}

void whenReleasedWhileShown(Template& button, const std::string& ruleName, const std::string& offScreen,
                            const Actions& actions)
{
    button.rule("Hide").whenAll(titlePageUp()).then(hide(), keepOffScreen(offScreen));
    // A slide that is under way has the last word in each tick, so a hidden button can still be touched.
    button.rule(ruleName).whenAll(touchReleased()).then(onlyIf({above("@Renderer.alpha", 0)}, actions));
}

Action keepOffScreen(const std::string& place)
{
    return keep("@BasicSpatial.position", expr(place)).named("MoveOffScreen");
}

} // namespace quillmoor

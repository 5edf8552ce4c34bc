#include "game/content/overlays/Overlays.h"

namespace quillmoor {

void whenPressedInPause(Template& item, const std::string& ruleName, const Actions& actions)
{
    const Condition tipsClosed = is("#Globals.Data.overLayer", 0);
    // Asked behind the tips page's lock, the touch would miss a finger that lifts under the page, still hold
    // when the page goes while another finger is down, and act with no finger on the item. So the rule asks
    // for the touch alone, and for the lock in `onlyIf`.
    item.rule(ruleName).whenAll(touchHeld()).then(onlyIf({tipsClosed, gameIs(gamePaused)}, actions));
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

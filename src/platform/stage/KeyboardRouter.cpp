/*
 * Moves the focus and takes keys and text to it. Listeners get a key first; only if they let it
 * through and leave the receiver in place does it go on to tabbing or to the receiver's own
 * handling. A stopped key that can type leaves a flag for the text after it, so a keystroke's key
 * event must be routed before its text.
 */
#include "platform/stage/KeyboardRouter.h"

#include "foundation/Strings.h"

#include <algorithm>

namespace dve {

namespace {

constexpr int tabKey = 9;

/// The codes below that of "0" belong to control and navigation keys, except for the space bar's.
bool canType(const KeyboardEvent& event)
{
    return event.keyCode == ' ' || event.keyCode >= '0';
}

// Goes depth first in child order, so an object comes before its descendants. An invisible object
// hides its whole subtree from Tab.
void collectTabStops(const DisplayObject& parent, std::vector<Ref<InteractiveObject>>& stops)
{
    for (const auto& child : parent.childObjects()) {
        if (!child->visible())
            continue;
        if (const auto object = child.as<InteractiveObject>(); object && object->acceptsText())
            stops.push_back(object);
        collectTabStops(*child, stops);
    }
}

} // namespace

void KeyboardRouter::setFocus(const Ref<InteractiveObject>& object)
{
    _focusCameByTab = false;
    const Ref<InteractiveObject> previous = _focus.lock();
    if (previous == object)
        return;

    // Nothing has the focus while its loser hears of it, so a listener that clears it does not recurse.
    _focus = nullptr;
    if (previous)
        previous->dispatchEvent(makeRef<Event>(InteractiveObject::FOCUS_OUT, true));
    // A listener of the focus-out event may have chosen a focus of its own, which then stands.
    if (_focus || !object)
        return;
    _focus = object;
    object->dispatchEvent(makeRef<Event>(InteractiveObject::FOCUS_IN, true));
}

void KeyboardRouter::routeKey(const Ref<KeyboardEvent>& event)
{
    endKeystroke();
    const Ref<InteractiveObject> receiver = target();
    const bool proceeds = receiver->dispatchEvent(event) && receiver == target();
    if (event->type() != KeyboardEvent::KEY_DOWN)
        return;

    if (!proceeds)
        _dropsKeyText = canType(*event);
    else if (event->keyCode == tabKey && !event->altKey)
        tab(event->shiftKey);
    else
        receiver->handleKeyDown(*event);
}

void KeyboardRouter::routeText(std::string_view text)
{
    // Only a single character is taken for the stopped key's text. Longer text is delivered, yet
    // it uses up the flag too.
    const bool isDropped = std::exchange(_dropsKeyText, false) && decodeUtf8(text).size() == 1;
    if (!isDropped)
        target()->handleText(text);
}

Ref<InteractiveObject> KeyboardRouter::target() const
{
    // A focus that has been taken off the stage counts as none.
    return _focus && _focus->stage() ? _focus.get() : &_stage;
}

void KeyboardRouter::tab(bool backward)
{
    std::vector<Ref<InteractiveObject>> stops;
    collectTabStops(_stage, stops);
    if (stops.empty())
        return;
    if (backward)
        std::ranges::reverse(stops);

    // With stops A, B and C, the one after C is A, and so it is when the focus is on none of them.
    // Backward, the list is C, B, A, so A leads to C.
    auto next = std::find(stops.begin(), stops.end(), focus());
    if (next == stops.end() || ++next == stops.end())
        next = stops.begin();
    if (*next == focus())
        return;
    setFocus(*next);
    // Set last because setFocus clears it, and only if no listener has sent the focus elsewhere.
    _focusCameByTab = *next == focus();
}

} // namespace dve

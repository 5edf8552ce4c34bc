/*
 * Makes the event's type names and its two extra fields known to reflection, and builds a pointer
 * event from single values. The constructor leaves the entity name and the renderer reference
 * unset; the sender fills them in before it dispatches.
 */
#include "components/interaction/InteractionEvent.h"

#include "platform/display/DisplayObject.h"

namespace dve {

void InteractionEvent::describe(ClassBuilder<InteractionEvent>& type)
{
    using Self = InteractionEvent;
    type.named("com.orvane.dve.events.InteractionEvent")
        .extends<MouseEvent>()
        .field("entityName", &Self::entityName)
        .field("rendererReference", &Self::rendererReference)
        .staticProperty("COMPONENT_HOVERED", [] { return COMPONENT_HOVERED; })
        .staticProperty("COMPONENT_HOVERED_OFF", [] { return COMPONENT_HOVERED_OFF; })
        .staticProperty("COMPONENT_CLICKED", [] { return COMPONENT_CLICKED; })
        .staticProperty("COMPONENT_DRAGGED", [] { return COMPONENT_DRAGGED; })
        .staticProperty("COMPONENT_MOUSE_MOVING_OVER", [] { return COMPONENT_MOUSE_MOVING_OVER; });
}

// The base class gets an empty point, and the coordinates are assigned in the body with the other
// inherited fields.
InteractionEvent::InteractionEvent(Name type, bool bubbles, bool cancelable, double localX, double localY,
                                   DisplayObject* relatedObject, bool ctrlKey, bool altKey, bool shiftKey,
                                   bool buttonDown, int delta)
    : MouseEvent(type, {}, bubbles, cancelable)
{
    // The parameters hide the inherited fields of the same names, so without `this->` each line
    // would assign a parameter to itself.
    this->localX = localX;
    this->localY = localY;
    this->relatedObject = relatedObject;
    this->ctrlKey = ctrlKey;
    this->altKey = altKey;
    this->shiftKey = shiftKey;
    this->buttonDown = buttonDown;
    this->delta = delta;
}

} // namespace dve

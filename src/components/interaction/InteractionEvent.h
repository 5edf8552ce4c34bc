#pragma once

#include "engine/entity/PropertyReference.h"
#include "platform/input/MouseEvent.h"

namespace dve {

/// What the pointer did to an entity's renderer. It bubbles up the display list from there.
class InteractionEvent final : public MouseEvent {
    DVE_CLASS(InteractionEvent)

public:
    static inline const Name COMPONENT_HOVERED{"compHovered"};
    static inline const Name COMPONENT_HOVERED_OFF{"compHoveredOff"};
    static inline const Name COMPONENT_CLICKED{"compClicked"};
    static inline const Name COMPONENT_DRAGGED{"compDragged"};
    static inline const Name COMPONENT_MOUSE_MOVING_OVER{"compMouseMoving"};

    explicit InteractionEvent(Name type, bool bubbles = true, bool cancelable = false, double localX = 0,
                              double localY = 0, DisplayObject* relatedObject = nullptr, bool ctrlKey = false,
                              bool altKey = false, bool shiftKey = false, bool buttonDown = false,
                              int delta = 0);

    /// Of the entity whose component sent the event.
    Text entityName;
    Ref<PropertyReference> rendererReference;
};

} // namespace dve

/*
 * Turns the raw pointer events heard on a renderer into `InteractionEvent`s. Each handler picks a
 * flag and a new type, and `replace` stops the original and dispatches the substitute from the
 * renderer's display object, so that it bubbles from the same place.
 */
#include "components/interaction/UIInteractionComponent.h"

#include "components/interaction/InteractionEvent.h"
#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

void UIInteractionComponent::describe(ClassBuilder<UIInteractionComponent>& type)
{
    using Self = UIInteractionComponent;
    type.named("com.orvane.dve.components.UIInteractionComponent")
        .extends<BaseInteractionComponent>()
        .field("click", &Self::click)
        .field("hover", &Self::hover)
        .field("drag", &Self::drag);
}

void UIInteractionComponent::onMouseOver(MouseEvent& event)
{
    replace(event, hover, InteractionEvent::COMPONENT_HOVERED);
}

void UIInteractionComponent::onMouseOut(MouseEvent& event)
{
    replace(event, hover, InteractionEvent::COMPONENT_HOVERED_OFF);
}

void UIInteractionComponent::onMouseUp(MouseEvent& event)
{
    // A release is what counts as a click; the press is only swallowed, by the base class.
    replace(event, click, InteractionEvent::COMPONENT_CLICKED);
}

void UIInteractionComponent::onMouseMove(MouseEvent& event)
{
    replace(event, drag,
            event.buttonDown ? InteractionEvent::COMPONENT_DRAGGED
                             : InteractionEvent::COMPONENT_MOUSE_MOVING_OVER);
}

void UIInteractionComponent::replace(MouseEvent& event, bool isWanted, Name type)
{
    // Comes before the checks, so the original is stopped even when its flag is off or the
    // component is disabled.
    event.stopImmediatePropagation();
    if (!isWanted || !enabled || !owner())
        return;
    // This may resolve the reference first, so a renderer that turned up late is still found.
    DisplayObjectRenderer* renderer = spriteForPointChecks();
    DisplayObject* source = renderer ? renderer->displayObject() : nullptr;
    if (!source)
        return;
    // The substitute bubbles whether or not the original did; only `cancelable` is taken over.
    const auto interaction = makeRef<InteractionEvent>(type, true, event.cancelable());
    copyPointerState(event, *interaction);
    interaction->entityName = owner()->name();
    interaction->rendererReference = rendererReference();
    source->dispatchEvent(interaction);
}

} // namespace dve

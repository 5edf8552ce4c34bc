/*
 * Passes a pointer event on to the entity's own dispatcher as a copy of the same type, when the
 * flag for that kind of event and `enabled` are both set. The original is not stopped here.
 */
#include "components/interaction/InteractionComponent.h"

namespace dve {

void InteractionComponent::describe(ClassBuilder<InteractionComponent>& type)
{
    using Self = InteractionComponent;
    type.named("com.orvane.dve.components.InteractionComponent")
        .extends<BaseInteractionComponent>()
        .field("mouseOver", &Self::mouseOver)
        .field("mouseDown", &Self::mouseDown)
        .field("mouseUp", &Self::mouseUp)
        .field("mouseMove", &Self::mouseMove);
}

void InteractionComponent::repeatIf(bool isWanted, const MouseEvent& event) const
{
    // Held as a strong reference, because listeners run during the dispatch and may let go of the
    // entity.
    const Ref<IEntity> entity = owner();
    if (!isWanted || !enabled || !entity)
        return;
    const auto copy = makeRef<MouseEvent>(event.type(), Point(), event.bubbles(), event.cancelable());
    // The copy was built with an empty point, so its position comes from here.
    copyPointerState(event, *copy);
    entity->eventDispatcher().dispatchEvent(copy);
}

} // namespace dve

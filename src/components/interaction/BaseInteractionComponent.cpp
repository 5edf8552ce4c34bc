/*
 * Keeps mouse listeners on the display object of a renderer, which is set directly or found
 * through a property reference. Both ways end in one setter, which stores the renderer and moves
 * the listeners if the display object differs. Adding, resetting and reading the renderer try the
 * reference again, so it may resolve late. Removal drops the listeners, the renderer and the
 * reference.
 */
#include "components/interaction/BaseInteractionComponent.h"

#include "rendering2D/renderers/DisplayObjectRenderer.h"

namespace dve {

void BaseInteractionComponent::describe(ClassBuilder<BaseInteractionComponent>& type)
{
    using Self = BaseInteractionComponent;
    type.named("com.orvane.dve.components.BaseInteractionComponent")
        .extends<EntityComponent>()
        .field("enabled", &Self::enabled)
        .editorIgnore()
        .property("rendererReference", &Self::rendererReference, &Self::setRendererReference)
        .typeHint("com.dorvik.rendering2D.DisplayObjectRenderer")
        .property("spriteForPointChecks", &Self::spriteForPointChecks, &Self::setSpriteForPointChecks);
}

void BaseInteractionComponent::setRendererReference(Ref<PropertyReference> reference)
{
    // Without this, attachRenderer would find a renderer still held and never look at the new
    // reference. It also clears the reference, so the new one is stored afterwards.
    if (_rendererReference)
        detachRenderer();
    _rendererReference = std::move(reference);
    attachRenderer();
}

DisplayObjectRenderer* BaseInteractionComponent::spriteForPointChecks()
{
    // Reading can therefore resolve a waiting reference and add the listeners.
    attachRenderer();
    return _renderer.get();
}

void BaseInteractionComponent::setSpriteForPointChecks(DisplayObjectRenderer* renderer)
{
    _renderer = renderer;
    addListeners();
}

void BaseInteractionComponent::copyPointerState(const MouseEvent& from, MouseEvent& to)
{
    // The type is not copied, so the target event keeps its own.
    to.stageX = from.stageX;
    to.stageY = from.stageY;
    to.localX = from.localX;
    to.localY = from.localY;
    to.relatedObject = from.relatedObject;
    to.ctrlKey = from.ctrlKey;
    to.altKey = from.altKey;
    to.shiftKey = from.shiftKey;
    to.buttonDown = from.buttonDown;
    to.clickCount = from.clickCount;
    to.delta = from.delta;
}

void BaseInteractionComponent::onAdd()
{
    attachRenderer();
    // Needed for a renderer that was set earlier and has gained its display object since; after a
    // fresh attachment it finds the same object and returns.
    addListeners();
}

void BaseInteractionComponent::onReset()
{
    // A renderer on another entity is let go, as is one whose reference no longer resolves. The
    // reference itself stays, so a later read can try it again.
    const bool isForeign = _renderer && _renderer->owner() != owner();
    if (isForeign || (_rendererReference && !referenceResolves()))
        setSpriteForPointChecks(nullptr);
    else if (_rendererReference)
        watchReferencedRenderer();
    else
        addListeners();
}

void BaseInteractionComponent::onRemove()
{
    detachRenderer();
}

void BaseInteractionComponent::addListeners()
{
    DisplayObject* object = _renderer ? _renderer.lock()->displayObject() : nullptr;
    // Display objects are compared, not renderers, since a renderer may change its object.
    // Repeated calls add no second set of listeners.
    if (_listenedTo == object)
        return;
    removeListeners();
    _listenedTo = object;
    if (!object)
        return;
    using Self = BaseInteractionComponent;
    object->addEventListener(MouseEvent::MOUSE_OVER, {this, &Self::onMouseOver});
    object->addEventListener(MouseEvent::MOUSE_OUT, {this, &Self::onMouseOut});
    object->addEventListener(MouseEvent::MOUSE_DOWN, {this, &Self::onMouseDown});
    object->addEventListener(MouseEvent::MOUSE_UP, {this, &Self::onMouseUp});
    object->addEventListener(MouseEvent::MOUSE_MOVE, {this, &Self::onMouseMove});
}

void BaseInteractionComponent::removeListeners()
{
    // The member is cleared even if the object is already gone, in which case there is nothing to
    // remove from.
    if (const Ref<DisplayObject> object = std::exchange(_listenedTo, nullptr).lock())
        object->removeEventListenersOf(this);
}

void BaseInteractionComponent::attachRenderer()
{
    if (!_renderer && referenceResolves())
        watchReferencedRenderer();
}

void BaseInteractionComponent::detachRenderer()
{
    // Setting null also takes the listeners off, through addListeners.
    setSpriteForPointChecks(nullptr);
    _rendererReference = nullptr;
}

bool BaseInteractionComponent::referenceResolves() const
{
    // There is no owner before the component is added, so a reference set early waits for onAdd.
    return _rendererReference && owner() && owner()->doesPropertyExist(_rendererReference);
}

void BaseInteractionComponent::watchReferencedRenderer()
{
    // A property that holds something other than a renderer gives null, which ends the listening.
    setSpriteForPointChecks(owner()->getProperty(_rendererReference).as<DisplayObjectRenderer>());
}

} // namespace dve

#pragma once

#include "engine/entity/EntityComponent.h"
#include "platform/input/MouseEvent.h"

namespace dve {

class DisplayObjectRenderer;

/// Watches the pointer on a renderer's display-list object. What a GPU renderer draws is not watched.
class BaseInteractionComponent : public EntityComponent {
    DVE_CLASS(BaseInteractionComponent)

public:
    const Ref<PropertyReference>& rendererReference() const { return _rendererReference; }
    void setRendererReference(Ref<PropertyReference> reference);

    /// The renderer being watched; if there is none yet, the reference is tried first.
    DisplayObjectRenderer* spriteForPointChecks();
    void setSpriteForPointChecks(DisplayObjectRenderer* renderer);

    bool enabled = true;

protected:
    /// Gives an event to be sent on the position, buttons and keys of the one that was heard.
    static void copyPointerState(const MouseEvent& from, MouseEvent& to);

    void onAdd() override;
    void onReset() override;
    void onRemove() override;

    virtual void onMouseOver(MouseEvent& event) { event.stopImmediatePropagation(); }
    virtual void onMouseOut(MouseEvent& event) { event.stopImmediatePropagation(); }
    virtual void onMouseDown(MouseEvent& event) { event.stopImmediatePropagation(); }
    virtual void onMouseUp(MouseEvent& event) { event.stopImmediatePropagation(); }
    virtual void onMouseMove(MouseEvent& event) { event.stopImmediatePropagation(); }

    void addListeners();
    void removeListeners();
    void attachRenderer();
    /// Forgets the reference too.
    void detachRenderer();

private:
    bool referenceResolves() const;
    void watchReferencedRenderer();

    Ref<PropertyReference> _rendererReference;
    Weak<DisplayObjectRenderer> _renderer;
    /// Kept apart from the renderer, which may have taken another since.
    Weak<DisplayObject> _listenedTo;
};

} // namespace dve

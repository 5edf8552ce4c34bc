#pragma once

#include "components/interaction/BaseInteractionComponent.h"

namespace dve {

/// Swallows the pointer's events on its renderer, and sends `InteractionEvent`s up the display list instead.
class UIInteractionComponent : public BaseInteractionComponent {
    DVE_CLASS(UIInteractionComponent)

public:
    bool click = true;
    bool hover = true;
    /// Covers every movement over the renderer, with the button down or up.
    bool drag = true;

protected:
    void onMouseOver(MouseEvent& event) override;
    void onMouseOut(MouseEvent& event) override;
    void onMouseUp(MouseEvent& event) override;
    void onMouseMove(MouseEvent& event) override;

private:
    void replace(MouseEvent& event, bool isWanted, Name type);
};

} // namespace dve

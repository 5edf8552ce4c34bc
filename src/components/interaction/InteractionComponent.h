#pragma once

#include "components/interaction/BaseInteractionComponent.h"

namespace dve {

/// Repeats the pointer's events on its entity's dispatcher, where triggers can react to them by type.
class InteractionComponent : public BaseInteractionComponent {
    DVE_CLASS(InteractionComponent)

public:
    bool mouseOver = true;
    bool mouseDown = true;
    bool mouseUp = true;
    bool mouseMove = true;

protected:
    void onMouseOver(MouseEvent& event) override { repeatIf(mouseOver, event); }
    void onMouseDown(MouseEvent& event) override { repeatIf(mouseDown, event); }
    void onMouseUp(MouseEvent& event) override { repeatIf(mouseUp, event); }
    void onMouseMove(MouseEvent& event) override { repeatIf(mouseMove, event); }

private:
    void repeatIf(bool isWanted, const MouseEvent& event) const;
};

} // namespace dve

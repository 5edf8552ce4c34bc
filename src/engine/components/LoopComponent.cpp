#include "engine/components/LoopComponent.h"

namespace dve {

void LoopComponent::setWishToRun(bool wish)
{
    _wish = wish;
    if (std::exchange(_inLoop, wish) == wish)
        return;
    if (wish)
        joinLoop();
    else
        leaveLoop();
}

void LoopComponent::onAdd()
{
    _initialWish = _wish;
    setWishToRun(_wish);
}

void LoopComponent::onRemove()
{
    setWishToRun(false);
    _wish = _initialWish;
}

void LoopComponent::onAbandon()
{
    _initialWish = _wish;
    LoopComponent::onRemove();
}

} // namespace dve

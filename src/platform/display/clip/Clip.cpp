/*
 * Shows one frame of a symbol at a time by rebuilding the list of placed children, reusing
 * instances where the old and new frames agree. The constructor goes through the same frame change
 * as later calls. Placed children take the lowest indices, in the frame's order.
 */
#include "platform/display/clip/Clip.h"

namespace dve {

void Clip::describe(ClassBuilder<Clip>& type)
{
    type.named("Clip")
        .extends<Sprite>()
        .property("totalFrames", &Clip::totalFrames)
        .property("currentFrame", &Clip::currentFrame)
        .method("gotoAndStop", &Clip::gotoAndStop);
}

Clip::Clip(Ref<const ClipSymbol> symbol) : _symbol(std::move(symbol))
{
    // `_currentFrame` is still 0 here, so this counts as a change and the first frame gets built.
    gotoAndStop(1);
}

int Clip::totalFrames() const
{
    return _symbol ? std::max(1, static_cast<int>(_symbol->frames.size())) : 1;
}

void Clip::gotoAndStop(int frame)
{
    frame = std::clamp(frame, 1, totalFrames());
    // The frame number is stored even without a symbol, so such a clip reports frame 1. Asking for
    // the current frame again leaves the children untouched.
    if (std::exchange(_currentFrame, frame) == frame || !_symbol || _symbol->frames.empty())
        return;

    // Equal keys keep their order, so that the n-th of a kind stays the n-th.
    std::multimap<std::pair<const ClipSymbol*, std::string_view>, Ref<DisplayObject>> former;
    for (const auto& [placement, object] : std::exchange(_instances, {}))
        former.insert({{placement->symbol.get(), placement->name}, object});

    for (const ClipSymbol::Placement& placement : _symbol->frames[frame - 1]) {
        const auto [kept, end] = former.equal_range({placement.symbol.get(), placement.name});
        // Extracting takes an instance out of `former`, so that a second placement with the same
        // symbol and name gets the next one, or a new one.
        const Ref<DisplayObject> object =
            kept != end ? former.extract(kept).mapped() : placement.symbol->instantiate();
        object->setName(placement.name);
        object->setMatrix(placement.matrix);
        object->setAlpha(placement.alpha * placement.symbol->colorTransform.alphaMultiplier);
        addChildAt(object, static_cast<int>(_instances.size()));
        _instances.push_back({&placement, object});
    }
    // What is left was placed by the old frame and has no match in the new one.
    for (const auto& [key, object] : former)
        removeChild(object);
}

} // namespace dve

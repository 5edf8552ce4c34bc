/*
 * Turns a symbol into display objects, each with its own values for filters and colour transform.
 */
#include "platform/display/clip/ClipSymbol.h"

#include "platform/display/clip/Clip.h"

namespace dve {

void ClipSymbol::describe(ClassBuilder<ClipSymbol>& type)
{
    type.named("ClipSymbol").property("name", [](const ClipSymbol& symbol) { return symbol.name; });
}

Ref<DisplayObject> ClipSymbol::instantiate() const
{
    // The constructor gets the symbol itself, because a clip needs its frames.
    const Ref<Sprite> instance = frames.empty() ? makeRef<Sprite>() : Ref<Sprite>(makeRef<Clip>(this));
    instance->graphics() = drawing;
    instance->setFilters(filters);
    instance->setColorTransform(colorTransform);
    return instance;
}

} // namespace dve

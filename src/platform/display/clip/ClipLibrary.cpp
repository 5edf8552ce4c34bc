/*
 * Looks symbols up by exact name in the library's map and makes instances through the symbol
 * found, so a name without an entry gives null from both lookups.
 */
#include "platform/display/clip/ClipLibrary.h"

namespace dve {

void ClipLibrary::describe(ClassBuilder<ClipLibrary>& type)
{
    type.named("ClipLibrary")
        .method("find", &ClipLibrary::find)
        .method("instantiate", &ClipLibrary::instantiate);
}

ClipSymbol* ClipLibrary::find(std::string_view name) const
{
    const auto found = _symbols.find(name);
    return found == _symbols.end() ? nullptr : found->second.get();
}

Ref<DisplayObject> ClipLibrary::instantiate(std::string_view name) const
{
    const ClipSymbol* symbol = find(name);
    return symbol ? symbol->instantiate() : nullptr;
}

} // namespace dve

#pragma once

#include "platform/display/clip/ClipSymbol.h"

#include <map>

namespace dve {

/// The symbols of one clip file, by name.
class ClipLibrary final : public Object {
    DVE_CLASS(ClipLibrary)

public:
    /// Replaces a symbol of the same name.
    void add(const Ref<ClipSymbol>& symbol) { _symbols[symbol->name] = symbol; }
    /// Null when the file has none of that name.
    ClipSymbol* find(std::string_view name) const;
    /// A new instance of the symbol; null when the file has none of that name.
    Ref<DisplayObject> instantiate(std::string_view name) const;

private:
    std::map<std::string, Ref<ClipSymbol>, std::less<>> _symbols;
};

} // namespace dve

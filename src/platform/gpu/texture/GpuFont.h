#pragma once

#include "foundation/Runtime.h"
#include "platform/gpu/texture/Texture.h"
#include "platform/text/FontDescription.h"

#include <map>

namespace dve {

/// A bitmap font whose page image is a texture.
class GpuFont final : public Object {
public:
    GpuFont(Ref<Texture> page, FontDescription description)
        : page(std::move(page)), description(std::move(description))
    {
    }

    const Ref<Texture> page;
    const FontDescription description;
};

/// The fonts that GPU text fields can name.
class GpuFontRegistry {
public:
    static GpuFontRegistry& instance() { return Runtime::get<GpuFontRegistry>(); }

    /// Replaces a font of the same name, for texts that are laid out from now on.
    void add(std::string name, Ref<GpuFont> font) { _fonts[std::move(name)] = std::move(font); }

    /// Null for an unknown name.
    GpuFont* find(std::string_view name) const
    {
        const auto found = _fonts.find(name);
        return found == _fonts.end() ? nullptr : found->second.get();
    }

private:
    std::map<std::string, Ref<GpuFont>, std::less<>> _fonts;
};

} // namespace dve

#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// How a text field's text looks. A field copies the values, so a changed format must be applied again.
class TextFormat final : public Object {
    DVE_CLASS(TextFormat)

public:
    /// The device font whose characters are all equally wide.
    static constexpr const char* monospacedFont = "DejaVu Sans Mono";

    explicit TextFormat(std::string font = "sans-serif", double size = 12, std::uint32_t color = 0x000000)
        : font(std::move(font)), size(size), color(color)
    {
    }

    /// A family that the system lacks gives the closest one that it has.
    std::string font;
    /// In pixels.
    double size;
    std::uint32_t color;
    bool bold = false;
    bool italic = false;
};

} // namespace dve

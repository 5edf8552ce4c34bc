#pragma once

#include "foundation/geometry/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>

namespace dve {

struct Canvas;

/// One of the system's fonts at one size. Its measures are whole pixels, so that text stays sharp.
class SystemFont {
public:
    struct Style {
        std::string family = "sans-serif";
        double size = 12;
        bool bold = false;
        bool italic = false;

        bool operator==(const Style&) const = default;
    };

    explicit SystemFont(const Style& style);
    ~SystemFont();

    double lineHeight() const;
    /// How far the character moves the pen. A control character counts as a space.
    double advance(char32_t character) const;
    /// Paints one line with its top left corner at a point.
    void paint(const Canvas& canvas, std::u32string_view line, Point corner, std::uint32_t color) const;

private:
    struct Native;

    std::unique_ptr<Native> _native;
};

} // namespace dve

#pragma once

// What the fuzzers of the files that place parts on a picture share: each takes the picture's size from its
// input, judges for itself whether every part that the file places lies on that picture, and holds the
// reader's verdict on the picture to that judgement.

#include "Finding.h"
#include "foundation/geometry/Geometry.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace dve::fuzz {

/// A file and the size of the picture that it is given with.
struct FileOnPicture {
    Point picture;
    std::string_view file;
};

/// The input's first four bytes are the picture's width and height, each two bytes with the low one first;
/// the rest is the file. Nothing for an input too short for the size.
inline std::optional<FileOnPicture> fileOnPicture(const std::uint8_t* data, std::size_t size)
{
    if (size < 4)
        return std::nullopt;
    const auto twoBytes = [&](std::size_t at) { return static_cast<double>(data[at] | data[at + 1] << 8); };
    return FileOnPicture{{twoBytes(0), twoBytes(2)}, {reinterpret_cast<const char*>(data) + 4, size - 4}};
}

/// Whether each part, such as "glyph 65", lies on a picture of the given size, worked out here and not by
/// the reader.
class PartsOnPicture {
public:
    PartsOnPicture(Point picture, std::string_view pictureName) : _picture(picture), _pictureName(pictureName)
    {
    }

    void add(std::string_view part, const Rectangle& area)
    {
        const bool liesOn = area.x >= 0 && area.y >= 0 && area.width >= 0 && area.height >= 0 &&
                            area.x + area.width <= _picture.x && area.y + area.height <= _picture.y;
        if (!liesOn && !_misfit)
            _misfit = fmt::format("the {} at {}", part, area.toString());
    }

    /// The reader must refuse the picture, saying how it falls short, when some part does not lie on it, and
    /// take it when every part does.
    void expectVerdict(const std::optional<std::string>& tooSmall) const
    {
        if (tooSmall && !_misfit)
            finding(fmt::format("A {} of {}x{} on which every part lies was refused: it {}.", _pictureName,
                                _picture.x, _picture.y, *tooSmall));
        if (!tooSmall && _misfit)
            finding(fmt::format("A {} of {}x{} was taken, though {} does not lie on it.", _pictureName,
                                _picture.x, _picture.y, *_misfit));
    }

private:
    Point _picture;
    std::string_view _pictureName;
    std::optional<std::string> _misfit;
};

} // namespace dve::fuzz

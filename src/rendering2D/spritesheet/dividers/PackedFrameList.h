#pragma once

#include "foundation/values/Value.h"

#include <vector>

namespace dve {

/// One entry of a texture-packer frame list.
struct CoordinateDataVO {
    std::string fileName;
    std::string name;
    /// As stored in the image, so turned for a rotated frame.
    Rectangle frameBounds;
    std::optional<Rectangle> frameUnTrimmedBounds;
    Point originalFrameSize;
    Rectangle originalFrameTrimmedBounds;
    bool rotated = false;
    bool trimmed = false;
    int index = 0;
};

using PackedFrameList = std::vector<CoordinateDataVO>;

/// Reads the array "frames" of a JSON document; a `FormatError` if anything that a frame needs is amiss.
PackedFrameList parsePackedFrameList(const Value& document);

/// What to say of a picture of `size` pixels that cannot hold every frame as it is stored, a rotated one
/// turned: "is 1x1 pixels, too small for CONTENT, which need 4x2". Nothing if it holds them all.
std::optional<std::string> tooSmallPictureMessage(const PackedFrameList& frames, Point size,
                                                  std::string_view content);

/// The text up to its first full stop.
std::string removeFileExtension(const std::string& text);

} // namespace dve

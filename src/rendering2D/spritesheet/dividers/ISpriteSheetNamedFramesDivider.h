#pragma once

#include "foundation/values/Text.h"
#include "rendering2D/spritesheet/dividers/ISpriteSheetDivider.h"

#include <optional>

namespace dve {

/// A divider whose frames have names, and may be stored trimmed or rotated. A name counts up to its first
/// full stop.
class ISpriteSheetNamedFramesDivider : public ISpriteSheetDivider {
    DVE_INTERFACE(ISpriteSheetNamedFramesDivider,
                  "com.dorvik.rendering2D.spritesheet.ISpriteSheetNamedFramesDivider")

public:
    virtual Text getFrameNameByIndex(int index, bool withExtension = false) const = 0;
    /// The frame's size before trimming, at (0, 0), if that is known.
    virtual std::optional<Rectangle> getFrameAreaUnTrimmed(int index) = 0;
    /// Throws for an empty name.
    virtual std::optional<Rectangle> getFrameByName(const std::string& name) = 0;
    /// -1 for an unknown name.
    virtual int getFrameIndexByName(const std::string& name) = 0;
    /// Whether the frame is stored turned clockwise by a quarter.
    virtual bool isFrameAreaRotated(int index) const = 0;
    virtual bool isLoaded() = 0;
};

} // namespace dve

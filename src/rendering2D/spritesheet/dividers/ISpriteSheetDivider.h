#pragma once

#include "foundation/Ref.h"
#include "foundation/geometry/Geometry.h"

namespace dve {

class ISpriteSheet;

/// Tells a sheet where its frames lie in its image.
class ISpriteSheetDivider {
    DVE_INTERFACE(ISpriteSheetDivider, "com.dorvik.rendering2D.spritesheet.ISpriteSheetDivider")

public:
    virtual int frameCount() const = 0;
    virtual ISpriteSheet* owningSheet() const = 0;
    virtual void setOwningSheet(ISpriteSheet* sheet) = 0;
    /// In the image's pixels.
    virtual Rectangle getFrameArea(int index) = 0;

    /// With the same settings, and no sheet.
    virtual Ref<ISpriteSheetDivider> clone() const = 0;
    /// Writes the settings into a divider of the same class and gives that; null for any other.
    virtual ISpriteSheetDivider* copy(ISpriteSheetDivider* target) const = 0;
    virtual void destroy() = 0;
};

} // namespace dve

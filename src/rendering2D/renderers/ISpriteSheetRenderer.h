#pragma once

#include "engine/entity/PropertyReference.h"
#include "rendering2D/spritesheet/ISpriteSheet.h"

namespace dve {

/// A renderer that shows one frame of a sheet.
class ISpriteSheetRenderer {
    DVE_INTERFACE(ISpriteSheetRenderer, "com.dorvik.rendering2D.ISpriteSheetRenderer")

public:
    /// Where a renderer without a sheet looks for one when its entity is reset.
    virtual PropertyReference* spriteSheetProperty() const = 0;
    virtual void setSpriteSheetProperty(Ref<PropertyReference> reference) = 0;
    /// Whether the renderer's size, and that of a spatial that uses it for point checks, follows the frame's.
    virtual bool overrideSizePerFrame() const = 0;
    virtual void setOverrideSizePerFrame(bool follow) = 0;
    virtual ISpriteSheet* spriteSheet() const = 0;
    virtual void setSpriteSheet(Ref<ISpriteSheet> sheet) = 0;
    virtual int spriteIndex() const = 0;
    virtual void setSpriteIndex(int index) = 0;
};

} // namespace dve

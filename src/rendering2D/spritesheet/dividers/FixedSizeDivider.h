#pragma once

#include "rendering2D/spritesheet/dividers/GridDivider.h"

namespace dve {

/// Divides an image into cells of a given size. The spacing moves the cells but does not lessen their number,
/// so the last ones may reach past the image.
class FixedSizeDivider : public GridDivider {
    DVE_CLASS(FixedSizeDivider)

public:
    int frameCount() const override;
    Rectangle getFrameArea(int index) override;
    Ref<ISpriteSheetDivider> clone() const override { return copy(makeRef<FixedSizeDivider>().get()); }
    ISpriteSheetDivider* copy(ISpriteSheetDivider* target) const override;

    int width = 32;
    int height = 32;
    int horizontalSpacing = 0;
    int verticalSpacing = 0;
};

} // namespace dve

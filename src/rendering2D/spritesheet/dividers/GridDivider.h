#pragma once

#include "foundation/reflection/Reflection.h"
#include "rendering2D/spritesheet/ISpriteSheet.h"
#include "rendering2D/spritesheet/dividers/ISpriteSheetDivider.h"

namespace dve {

/// What dividers do alike that cut a sheet's image into equal cells, from left to right and then downward.
class GridDivider : public Object, public ISpriteSheetDivider {
public:
    ISpriteSheet* owningSheet() const final { return _owningSheet.get(); }
    /// Outside the editor, taking the divider from one sheet to another is warned of.
    void setOwningSheet(ISpriteSheet* sheet) final;
    void destroy() final { _owningSheet = nullptr; }

protected:
    template <class Divider>
    static void describeGrid(ClassBuilder<Divider>& type)
    {
        type.template implements<ISpriteSheetDivider>()
            .property("owningSheet", &Divider::owningSheet, &Divider::setOwningSheet)
            .editorIgnore()
            .property("frameCount", &Divider::frameCount)
            .method("getFrameArea", &Divider::getFrameArea)
            .method("clone", &Divider::clone)
            .method("copy", &Divider::copy)
            .method("destroy", &Divider::destroy);
    }

    /// Throws without a sheet.
    Point imageSize() const;
    /// How many whole times `part` goes into `whole`; 0 unless `part` is positive.
    static int timesContained(double whole, int part);
    /// 0 unless both are positive.
    static int cellCount(int columns, int rows);
    /// Empty without columns.
    static Rectangle cellArea(int index, int columns, Point cellSize, Point spacing = {});

private:
    Weak<ISpriteSheet> _owningSheet;
};

} // namespace dve

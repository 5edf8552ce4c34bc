#pragma once

#include "platform/display/Bitmap.h"

namespace dve {

/// The base of filters that renderers, sprite sheets and the back-buffer scene run over a bitmap.
class Modifier : public Object {
    DVE_CLASS(Modifier)

public:
    /// Gives the filtered bitmap, which may be the one passed in. A sheet passes the frame's index and the
    /// number of frames.
    virtual Ref<BitmapData> modify(const Ref<BitmapData>& /*data*/, int /*index*/ = 0, int /*count*/ = 1)
    {
        return nullptr;
    }

protected:
    /// Replaces the target's pixels by a drawing of the bitmap, which may be showing the target itself.
    static Ref<BitmapData> drawBitmap(const Bitmap& bitmap, const Ref<BitmapData>& target);
};

using ModifierList = std::vector<Ref<Modifier>>;

/// Feeds each modifier with the result of the one before. One that gives no bitmap is passed over.
Ref<BitmapData> applyModifiers(const ModifierList& modifiers, Ref<BitmapData> data, int index = 0,
                               int count = 1);

} // namespace dve

/*
 * Runs a bitmap through a chain of modifiers, and gives modifiers a helper that redraws a bitmap
 * into its target.
 */
#include "rendering2D/Modifier.h"

namespace dve {

void Modifier::describe(ClassBuilder<Modifier>& type)
{
    type.named("com.dorvik.rendering2D.modifier.Modifier").method("modify", &Modifier::modify, {0, 1});
}

Ref<BitmapData> Modifier::drawBitmap(const Bitmap& bitmap, const Ref<BitmapData>& target)
{
    if (target->rect().isEmpty())
        return target;
    // Drawn aside first, because clearing the target would also wipe a bitmap that shows it.
    const auto drawing = makeRef<BitmapData>(target->width(), target->height(), true, 0);
    drawing->draw(bitmap);
    target->fillRect(target->rect(), 0);
    target->copyPixels(*drawing, drawing->rect(), {}, {.mergeAlpha = true});
    return target;
}

Ref<BitmapData> applyModifiers(const ModifierList& modifiers, Ref<BitmapData> data, int index, int count)
{
    // A null entry is passed over too.
    for (const auto& modifier : modifiers)
        if (const auto result = modifier ? modifier->modify(data, index, count) : nullptr)
            data = result;
    return data;
}

} // namespace dve

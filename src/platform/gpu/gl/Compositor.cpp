/*
 * Draws one frame in a fixed order: the stage is fitted to the target, the device clears it, each
 * kit is drawn, and the display list goes on top. A single batch serves all of them, so it is
 * cleared before each is collected and drawn before the next.
 */
#include "platform/gpu/gl/Compositor.h"

#include "platform/display/DisplayListLayer.h"
#include "platform/gpu/GpuSystem.h"
#include "platform/stage/Letterbox.h"

namespace dve {

void Compositor::drawFrame(Point targetSize)
{
    const Letterbox letterbox(targetSize);
    const Rectangle& stage = letterbox.stage();
    // Flips the y axis: with a stage of 800 by 600, (0, 0) goes to (-1, 1) and (800, 600) to (1,
    // -1).
    const Matrix projection{2 / stage.width, 0, 0, -2 / stage.height, -1, 1};
    // GL counts pixel rows from the bottom, so a window y of 0 becomes the target's height.
    const Matrix toGlPixels = letterbox.toWindow().scale(1, -1).translate(0, targetSize.y);

    // Nearest texels are crisp only while a pixel of the stage is one of the target; scaled, they shimmer.
    _device->beginFrame(toGlPixels.transformBounds(stage), letterbox.isScaled());
    for (const Weak<GpuKit>& kit : GpuSystem::instance().kits()) {
        if (!kit)
            continue;
        _batch.clear();
        kit->draw(_batch, projection);
        _device->draw(_batch, toGlPixels.transformBounds(kit->viewport.intersection(stage)));
    }
    drawDisplayList(projection, toGlPixels);
}

void Compositor::drawDisplayList(const Matrix& projection, const Matrix& toGlPixels)
{
    DisplayListLayer& layer = DisplayListLayer::instance();
    const BitmapData* pixels = layer.picture();
    if (!pixels) {
        // Letting go of the source also lets its GPU texture be discarded.
        _displayList = nullptr;
        return;
    }
    if (!_displayList)
        _displayList = makeRef<TextureSource>(pixels);
    _batch.clear();
    _batch.add({projection}, *_displayList, {.place = pixels->rect(), .smoothing = false});
    _device->draw(_batch, toGlPixels.transformBounds(layer.shownArea()));
}

} // namespace dve

/*
 * Draws the renderers of a scene into a backbuffer in every frame and shows that through one
 * bitmap. `onFrame` fits the backbuffer to the view, clears it, draws layer after layer, and lets
 * the modifiers work on the result. `setSceneView` hangs the root into a holder that is off the
 * stage, and `onRemove` takes that apart along with the bitmap. Both are set up again by the first
 * frame that finds a view but no bitmap.
 */
#include "rendering2D/displayScene/BitmapDataScene.h"

#include "engine/DVE.h"
#include "engine/debug/Logger.h"
#include "platform/stage/Stage.h"
#include "rendering2D/WholePixels.h"
#include "rendering2D/renderers/ICopyPixelsRenderer.h"

namespace dve {

void BitmapDataScene::describe(ClassBuilder<BitmapDataScene>& type)
{
    using Self = BitmapDataScene;
    type.named("com.dorvik.rendering2D.BitmapDataScene")
        .extends<DisplayObjectScene>()
        .field("backbuffer", &Self::backbuffer)
        .editorIgnore()
        .field("bitmap", &Self::bitmap)
        .editorIgnore()
        .property("modifiers", &Self::modifiers, &Self::setModifiers);
}

void BitmapDataScene::setSceneView(IUITarget* view)
{
    if (view) {
        holdRoot();
        if (!bitmap)
            bitmap = makeRef<Bitmap>();
        bitmap->setPixelSnapping(PixelSnapping::Never);
    }
    DisplayObjectScene::setSceneView(view);
}

void BitmapDataScene::holdRoot()
{
    const auto holder = makeRef<Sprite>();
    holder->addChild(_rootSprite);
    const DisplayObject* host = DVE::mainClass() ? DVE::mainClass()->parent() : nullptr;
    // The root is off the stage, so its holder has to supply the offset of the main object's
    // parent. With that parent at (30, 20), the holder's own origin maps to (30, 20) on the
    // screen.
    if (host && host != &DVE::mainStage())
        holder->setMatrix({.tx = host->x(), .ty = host->y()});
    _realRoot = holder;
}

void BitmapDataScene::onFrame(double deltaTime)
{
    DisplayObjectScene::onFrame(deltaTime);
    // The scene holds its view weakly; this reference keeps it alive until the frame is done.
    const Ref<IUITarget> view = _sceneView.lock();
    if (!view)
        return;
    // This also gives the root its holder back, which `onRemove` has dropped.
    if (!bitmap)
        setSceneView(view.get());
    if (view->width() == 0 || view->height() == 0) {
        resetToStageSize(*view);
        // The root has been aligned in a view without extent.
        _transformDirty = true;
        updateTransform();
    }
    fitBackbuffer({view->width(), view->height()});
    if (!backbuffer)
        return;

    // The backbuffer is reused, so the picture of the last frame would show through without this.
    backbuffer->fillRect(backbuffer->rect(), 0);
    for (const auto& layer : layers())
        for (const auto& renderer : dynamic_cast<const SceneLayer&>(*layer).rendererList())
            drawRenderer(*renderer);
    // The modifiers may return another bitmap, which then becomes the backbuffer. If its size
    // differs from the view's, the next frame replaces it.
    backbuffer = applyModifiers(_modifiers, backbuffer);
    bitmap->setBitmapData(backbuffer);
}

void BitmapDataScene::resetToStageSize(IUITarget& view) const
{
    const int width = DVE::mainStage().stageWidth();
    const int height = DVE::mainStage().stageHeight();
    Logger::warn(this, "onFrame", "Zero size sceneView! Resetting to stage size ({}x{})", width, height);
    if (width == 0 || height == 0) {
        Logger::warn(this, "onFrame", "Stage is also zero size! This might be a Firefox bug.");
        Logger::warn(this, "onFrame",
                     "If it doesn't go away after a few frames, it is probably another issue.");
    }
    view.setSize(width, height);
}

void BitmapDataScene::fitBackbuffer(Point viewSize)
{
    const Point size = wholePixels(viewSize);
    if (backbuffer && backbuffer->rect().size() == size && !backbuffer->rect().isEmpty())
        return;
    backbuffer = BitmapData::isValidSize(size.x, size.y)
                     ? makeRef<BitmapData>(toInt32(size.x), toInt32(size.y), true, 0)
                     : nullptr;
    // Null is passed on as well, so that the bitmap doesn't go on showing a buffer that no longer
    // fits.
    bitmap->setBitmapData(backbuffer);
    // Makes up for the cut to whole pixels: a bitmap 100 wide in a view 100.5 wide is stretched by
    // 1.005.
    if (backbuffer)
        bitmap->setMatrix({.a = viewSize.x / size.x, .d = viewSize.y / size.y});
}

void BitmapDataScene::drawRenderer(DisplayObjectRenderer& renderer) const
{
    renderer.updateTransform();
    const DisplayObject& object = *renderer.displayObject();
    // The object's own transform comes first, then the root's. An object at x = 10 under a root
    // that scales by 2 and shifts by 100 is drawn at 120.
    const Matrix matrix = object.matrix().then(_rootSprite->matrix());
    const auto* copier = dynamic_cast<const ICopyPixelsRenderer*>(&renderer);
    // A renderer that can copy its pixels under this matrix does so. For the others `draw` must be
    // given the matrix, colour and blend mode, since it doesn't take them from the object itself.
    if (copier && copier->isPixelPathActive(matrix))
        copier->drawPixels(matrix, *backbuffer);
    else
        backbuffer->draw(
            object,
            {.matrix = matrix, .colorTransform = object.colorTransform(), .blendMode = object.blendMode()});
}

void BitmapDataScene::onRemove()
{
    DisplayObjectScene::onRemove();
    // Disposing frees the pixels even if others still hold the bitmap, so nobody may use a
    // backbuffer past the removal.
    if (const auto former = std::exchange(backbuffer, nullptr))
        former->dispose();
    bitmap = nullptr;
    _rootSprite->removeFromParent();
    _realRoot = nullptr;
}

} // namespace dve

/*
 * Enters the classes of 2D rendering into a class registry: spatial management, scenes, renderers,
 * sprite sheets, clips, animation and lists. The one function does nothing but this, and keeps no
 * state of its own. The calls group related classes, and a class that is in none of the lists is
 * not registered here.
 */
#include "rendering2D/Rendering2DTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "rendering2D/animation/AnimationController.h"
#include "rendering2D/clips/ClipSpriteRenderer.h"
#include "rendering2D/clips/ClipSpriteSheetComponent.h"
#include "rendering2D/displayScene/BitmapDataScene.h"
#include "rendering2D/displayScene/SceneView.h"
#include "rendering2D/lists/ListControlComponent.h"
#include "rendering2D/nineSlice/Scale9SpriteRenderer.h"
#include "rendering2D/renderers/SpriteRenderer.h"
#include "rendering2D/renderers/SpriteSheetRenderer.h"
#include "rendering2D/scene/Camera.h"
#include "rendering2D/scrolling/ParallaxRendererComponent.h"
#include "rendering2D/shapes/BitmapShapeRenderer.h"
#include "rendering2D/spatial/BasicSpatialManager2D.h"
#include "rendering2D/spatial/RayHitInfo.h"
#include "rendering2D/spatial/SimpleSpatialComponent.h"
#include "rendering2D/spritesheet/MultiImageSpriteSheetComponent.h"
#include "rendering2D/spritesheet/SpriteSheetComponent.h"
#include "rendering2D/spritesheet/dividers/CellCountDivider.h"
#include "rendering2D/spritesheet/dividers/FixedSizeDivider.h"
#include "rendering2D/spritesheet/dividers/TexturePackerSheetDivider.h"
#include "rendering2D/text/UITextRendererComponent.h"

namespace dve {

void registerRendering2DTypes(ClassRegistry& registry)
{
    registry.add<BasicSpatialManager2D, RayHitInfo, SimpleSpatialComponent>();
    // The two interfaces and SceneAlignment have no include of their own name above; their
    // declarations come in through the other headers.
    registry.add<Camera, ICachingLayer, ILayerMouseHandler, SceneAlignment>();
    registry.add<BitmapShapeRenderer, ParallaxRendererComponent, UITextRendererComponent>();
    registry.add<Scale9Bitmap, Scale9SpriteRenderer>();
    // Modifier is the base that concrete filters derive from.
    registry.add<Modifier, SpriteRenderer, SpriteSheetRenderer>();
    registry.add<CachedFramesData, FrameNote, SpriteSheetComponent, TexturePackerSheetDivider>();
    registry.add<CellCountDivider, FixedSizeDivider, MultiImageSpriteSheetComponent>();
    // CachedFramesDataClip extends CachedFramesData, which is added with the sprite sheets above.
    registry.add<CachedFramesDataClip, ClipSpriteRenderer, ClipSpriteSheetComponent>();
    registry.add<BitmapDataScene, DisplayObjectScene, DisplayObjectSceneLayer, SceneView>();
    // The controller's description names AnimationControllerInfo as the type of the entries in its
    // animations table, so the two belong together.
    registry.add<AnimationController, AnimationControllerInfo>();
    registry.add<ListControlComponent>();
}

} // namespace dve

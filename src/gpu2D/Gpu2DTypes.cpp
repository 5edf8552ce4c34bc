/*
 * Adds the GPU rendering classes to the class registry in one call: the texture cache and the view
 * signals, the scene, the renderers, and the sprite sheets with the frames they share. The types
 * are passed as template arguments, so a class joins by an include above and a place in one of the
 * lists.
 */
#include "gpu2D/Gpu2DTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "gpu2D/InitializationUtilG2D.h"
#include "gpu2D/ResourceTextureManagerG2D.h"
#include "gpu2D/clips/CachedFramesDataClipG2D.h"
#include "gpu2D/clips/ClipSpriteRendererG2D.h"
#include "gpu2D/clips/ClipSpriteSheetComponentG2D.h"
#include "gpu2D/nineSlice/Scale9SpriteRendererG2D.h"
#include "gpu2D/renderers/SpriteRendererG2D.h"
#include "gpu2D/renderers/SpriteSheetRendererG2D.h"
#include "gpu2D/scene/DisplayObjectSceneG2D.h"
#include "gpu2D/scene/SceneViewG2D.h"
#include "gpu2D/scrolling/ParallaxRendererComponentG2D.h"
#include "gpu2D/shapes/BitmapShapeRendererG2D.h"
#include "gpu2D/spritesheet/CachedFramesDataG2D.h"
#include "gpu2D/spritesheet/SpriteSheetComponentG2D.h"
#include "gpu2D/text/UITextRendererComponentG2D.h"

namespace dve {

void registerGpu2DTypes(ClassRegistry& registry)
{
    registry.add<ResourceTextureManagerG2D, InitializationUtilG2D>();
    // The camera and the scene layer have no include of their own here; they come in through the
    // other headers.
    registry.add<CameraG2D, DisplayObjectSceneG2D, DisplayObjectSceneLayerG2D, SceneViewG2D>();
    registry.add<BitmapShapeRendererG2D, ParallaxRendererComponentG2D, UITextRendererComponentG2D>();
    registry.add<Scale9SpriteRendererG2D>();
    registry.add<SpriteRendererG2D, SpriteSheetRendererG2D>();
    registry.add<CachedFramesDataG2D, SpriteSheetComponentG2D>();
    registry.add<CachedFramesDataClipG2D, ClipSpriteRendererG2D, ClipSpriteSheetComponentG2D>();
}

} // namespace dve

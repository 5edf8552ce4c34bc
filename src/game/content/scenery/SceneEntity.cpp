#include "game/content/scenery/Scenery.h"

namespace quillmoor {

Template sceneEntity()
{
    Template entity(sceneEntityName);
    entity.component("SpatialManager", "com.dorvik.vesk.VeskManagerComponent").with("scale", 1);
    // Scenes join the view in the order of their names, which puts the overlay in front.
    for (const char* scene : {playField.scene, upperOverlay.scene})
        entity.component(scene, "com.dorvik.gpu2D.DisplayObjectSceneG2D")
            .with("ignoreTimeScale", true)
            .with("sceneAlignment", "TOP_LEFT")
            .with("zoom", 1)
            .with("sceneViewName", "SceneView_0");
    return entity;
}

} // namespace quillmoor

#pragma once

#include "engine/resource/ImageResource.h"
#include "engine/resource/JSONResource.h"
#include "gpu2D/scene/DisplayObjectSceneG2D.h"
#include "gpu2D/scene/SceneViewG2D.h"
#include "support/EngineRig.h"

namespace dve::test {

/// Adds a GPU view to an engine, and in it the scene "Scene0" of the entity "Scene". The view has its context
/// after the next frame.
struct SceneRig {
    /// The stage takes this size first.
    explicit SceneRig(int width = 40, int height = 40);

    /// An entity with a "Spatial", and a "Renderer" of that type which follows it and shows in the scene. The
    /// texts are the XML of the two components' fields, and of further components.
    static Ref<IEntity> spawn(std::string_view rendererType, std::string_view rendererFields,
                              std::string_view spatialFields = {}, std::string_view components = {});

    Ref<SceneViewG2D> sceneView;
    Ref<DisplayObjectSceneG2D> scene;
};

/// The component of that name, which must exist and be a `T`.
template <class T>
T& componentOf(const Ref<IEntity>& entity, Name name)
{
    return fromValue<T>(entity->lookupComponentByName(name));
}

/// `<name><x>1</x><y>2</y></name>`
std::string pointXml(std::string_view name, double x, double y);

// A resource that is loaded from now on. Given a name again, these update it.

Ref<ImageResource> provideImage(const std::string& name, const Ref<BitmapData>& pixels);
Ref<JSONResource> provideJson(const std::string& name, const std::string& json);

/// One entry of a texture-packer frame list; `more` is further members, each after a comma.
std::string packedFrame(std::string_view name, const Rectangle& area, std::string_view more = {});
std::string packedFrameList(const std::vector<std::string>& frames);
/// The component "SpriteSheet", of that type, over "atlas.png" and "atlas.json".
std::string sheetXml(std::string_view type, std::string_view fields = {});

} // namespace dve::test

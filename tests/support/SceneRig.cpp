/*
 * Sets up a scene for rendering tests and makes the XML, JSON and resources that they feed to it.
 * The rig creates the view and the scene entity, and spawned entities then refer to that scene by
 * name. Sprite sheets likewise name their image and frame list, which tests supply as resources.
 */
#include "support/SceneRig.h"

#include "engine/resource/ResourceManager.h"
#include "engine/resource/provider/EmbeddedResourceProvider.h"

namespace dve::test {

namespace {

// A known resource is initialized again in place, so whoever already holds it sees the new
// content. Otherwise the content is registered with the embedded provider, from where the load
// below can fetch it.
template <class Kind>
Ref<Kind> provideResource(const std::string& name, const Value& content)
{
    ResourceManager& manager = DVE::resourceManager();
    if (const auto known = manager.getResource(name, classOf<Kind>()))
        known->initialize(content);
    else
        EmbeddedResourceProvider::instance().registerResource(name, classOf<Kind>(), content);
    return manager.load<Kind>(name);
}

} // namespace

SceneRig::SceneRig(int width, int height)
{
    Stage::instance().setStageSize(width, height);
    sceneView = makeRef<SceneViewG2D>();
    // The view is made before this markup, which refers to it as "SceneView_0".
    const auto entity = EngineRig::build(R"(<entity name="Scene">
        <component type="DisplayObjectSceneG2D" name="Scene0"><sceneViewName>SceneView_0</sceneViewName></component>
        </entity>)");
    scene = &componentOf<DisplayObjectSceneG2D>(entity, "Scene0");
}

Ref<IEntity> SceneRig::spawn(std::string_view rendererType, std::string_view rendererFields,
                             std::string_view spatialFields, std::string_view components)
{
    // The arguments follow the order of the placeholders, not of the parameters: the spatial
    // fields come first. The names "Spatial", "Scene" and "Scene0" are fixed in the references, so
    // renaming a component means changing these too.
    return EngineRig::build(fmt::format(R"(<entity>
        <component type="SimpleSpatialComponent" name="Spatial">{}</component>
        <component type="{}" name="Renderer">
            <scene componentReference="Scene" componentName="Scene0"/>
            <positionProperty>@Spatial.position</positionProperty>
            <rotationProperty>@Spatial.rotation</rotationProperty>{}
        </component>{}</entity>)",
                                        spatialFields, rendererType, rendererFields, components));
}

std::string pointXml(std::string_view name, double x, double y)
{
    return fmt::format("<{0}><x>{1}</x><y>{2}</y></{0}>", name, x, y);
}

Ref<ImageResource> provideImage(const std::string& name, const Ref<BitmapData>& pixels)
{
    return provideResource<ImageResource>(name, pixels);
}

Ref<JSONResource> provideJson(const std::string& name, const std::string& json)
{
    return provideResource<JSONResource>(name, json);
}

std::string packedFrame(std::string_view name, const Rectangle& area, std::string_view more)
{
    // Doubled braces come out as single ones. The size is used three times, so an area of 4 by 2
    // is described as an untrimmed sprite of 4 by 2 with no offset. `more` lands right behind
    // "sourceSize", hence its leading comma.
    return fmt::format(R"({{"filename":"{0}", "frame":{{"x":{1}, "y":{2}, "w":{3}, "h":{4}}},
        "spriteSourceSize":{{"x":0, "y":0, "w":{3}, "h":{4}}}, "sourceSize":{{"w":{3}, "h":{4}}}{5}}})",
                       name, area.x, area.y, area.width, area.height, more);
}

std::string packedFrameList(const std::vector<std::string>& frames)
{
    return fmt::format(R"({{"frames":[{}]}})", fmt::join(frames, ","));
}

std::string sheetXml(std::string_view type, std::string_view fields)
{
    // Both file names are fixed, so a test provides its image as "atlas.png" and its frames as
    // "atlas.json".
    return fmt::format(R"(<component type="{}" name="SpriteSheet">{}<image filename="atlas.png"/>
        <divider type="TexturePackerSheetDivider"><resource filename="atlas.json"/></divider></component>)",
                       type, fields);
}

} // namespace dve::test

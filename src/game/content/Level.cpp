#include "game/content/Level.h"

#include "game/content/characters/Characters.h"
#include "game/content/controllers/Controllers.h"
#include "game/content/hud/Hud.h"
#include "game/content/obstacles/Obstacles.h"
#include "game/content/overlays/Overlays.h"
#include "game/content/pickups/Pickups.h"
#include "game/content/scenery/Scenery.h"

namespace quillmoor {

namespace {

Templates joined(std::vector<Templates> lists)
{
    Templates all;
    for (Templates& list : lists)
        std::ranges::move(list, std::back_inserter(all));
    return all;
}

dve::XmlNode appendNamed(const dve::XmlNode& parent, const char* tag, const std::string& name)
{
    const dve::XmlNode element = parent.appendChild(tag);
    element.setAttribute("name", name);
    return element;
}

void appendThing(const dve::XmlNode& level, const char* tag, const Template& description)
{
    const dve::XmlNode element = appendNamed(level, tag, description.name());
    element.setAttribute("alias", description.name());
    description.writeTo(element);
}

void appendGroup(const dve::XmlNode& level, const char* name, const Templates& members)
{
    const dve::XmlNode group = appendNamed(level, "group", name);
    for (const Template& member : members) {
        appendNamed(group, "objectReference", member.name());
        appendThing(level, "entity", member);
    }
}

/// What the sprites show of them is left to find.
std::vector<Atlas> atlasFiles()
{
    // The first atlas holds the birds, the pickups, the throw button and every button of the overlays that
    // follow the title page: without it there is nothing to steer, and nothing to press once paused. The
    // second holds the obstacles, which would end a run unseen.
    std::vector<Atlas> atlases;
    for (const std::string atlas : {atlasOne, atlasTwo})
        atlases.push_back({atlas, atlas + ".png", atlas + ".json"});
    return atlases;
}

} // namespace

Templates placedTemplates()
{
    // The controller comes first: a logic map built before it would miss GAME_STARTED.
    return joined({{gameStateController()},
                   backgrounds(),
                   scoreDisplays(),
                   snowballCounter(),
                   titlePage(),
                   {advertController()},
                   pauseOverlay(),
                   soundToggles(),
                   tips(),
                   gameOverOverlay(),
                   {shoutOut(), throwButton(), playerBird()},
                   friendBirds(),
                   eggs(),
                   snowflakes(),
                   trees(),
                   {rollingSnowball(), deer(), skier(), yeti(), snowman(), flyingHelper()}});
}

Templates spawnedTemplates()
{
    return {thrownSnowball()};
}

std::vector<Atlas> atlasesARunNeeds()
{
    std::vector<Atlas> atlases = atlasFiles();
    std::map<std::string, int> framesDrawn;
    for (const Templates& templates : {placedTemplates(), spawnedTemplates()})
        for (const Template& description : templates)
            if (const auto frame = description.lastFrame()) {
                int& drawn = framesDrawn[frame->atlas];
                drawn = std::max(drawn, frame->index + 1);
            }
    for (Atlas& atlas : atlases)
        atlas.framesDrawn = framesDrawn[atlas.name];
    return atlases;
}

std::vector<std::string> filesARunNeeds()
{
    std::vector<std::string> files;
    for (const Atlas& atlas : atlasFiles())
        files.insert(files.end(), {atlas.picture, atlas.frameList});
    return files;
}

dve::XmlNode levelDocument()
{
    const dve::XmlNode level = dve::XmlNode::create("things");
    level.setAttribute("version", "1");
    Datum::object("com.dorvik.gpu2D.SceneViewG2D")
        .with("width", 1920)
        .with("height", 1080)
        .writeTo(appendNamed(level, "sceneView", "defaultSceneView"));
    appendGroup(level, "Scene", {sceneEntity()});
    appendGroup(level, "SceneEntities", placedTemplates());
    for (const Template& spawned : spawnedTemplates())
        appendThing(level, "template", spawned);
    return level;
}

} // namespace quillmoor

#include "game/BaseGame.h"

#include "engine/DVE.h"
#include "engine/EngineTypes.h"
#include "engine/components/DataComponent.h"
#include "engine/controllers/ControllerInputManager.h"
#include "engine/core/levels/LevelManager.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/resource/ImageResource.h"
#include "engine/resource/JSONResource.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/XMLResource.h"
#include "engine/resource/bundle/ResourceBundle.h"
#include "engine/serialization/Serializer.h"
#include "game/EmbeddedResources.h"
#include "game/classLists/ClassLists.h"
#include "game/content/EntityCallBacks.h"
#include "game/content/Level.h"
#include "game/screens/GameScreen.h"
#include "game/screens/SplashScreen.h"
#include "platform/io/AssetFolder.h"
#include "platform/io/Files.h"
#include "platform/io/PendingLoad.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"
#include "rendering2D/spritesheet/SpriteSheetComponent.h"
#include "rendering2D/spritesheet/dividers/TexturePackerSheetDivider.h"
#include "screens/ScreenManager.h"

namespace quillmoor {

using namespace dve;

namespace {

constexpr const char* globalsDescriptor = "levels/GlobalsDescriptor.xml";
constexpr const char* levelsDescriptor = "levels/LevelsDescriptor.xml";
constexpr int firstLevel = 0;

/// Without its first level the window would stay black for ever, so the game ends and says why.
void cannotStart(std::string_view why)
{
    Diagnostics::fail(fmt::format("Quillmoor cannot start: {}.", why));
}

/// Where the game looked for a file of its own.
std::string inAssetFolder(std::string_view file)
{
    return fmt::format("{} in {}", file, AssetFolder::instance().path.string());
}

/// A file that cannot be read is named where the game looked for it; one that was read, however damaged, by
/// the whole path, as the report of what is wrong with it names it.
void cannotStartWithout(const std::string& file)
{
    try {
        AssetFolder::instance().read(file);
    } catch (const IOError&) {
        return cannotStart(fmt::format("it could not read {}", inAssetFolder(file)));
    }
    cannotStart(fmt::format("it cannot use {}", placeOf(file)));
}

/// A file that the game reads at the start, of another kind: the game has nothing to go on, as without it.
void refuse(const std::string& file, std::string_view why)
{
    const Class* kind = ResourceBundle::kindOfFile(file);
    if (const Ref<Resource> resource = kind ? DVE::resourceManager().getResource(file, *kind) : nullptr)
        resource->reportUnusable(why);
    cannotStartWithout(file);
}

/// Whether the level asked for the file, of the kind that its name gives, and could not load it or use it.
bool cannotUse(const std::string& file)
{
    const Class* kind = ResourceBundle::kindOfFile(file);
    const Ref<Resource> resource = kind ? DVE::resourceManager().getResource(file, *kind) : nullptr;
    return resource && (resource->didFail() || resource->provedUnusable());
}

/// Whether the atlas's picture, if both its files loaded, holds the frames of its list; said once if not. The
/// sheets are cut only once there is a GPU context, which may come after the level.
bool holdsItsFrames(const Atlas& atlas)
{
    const auto picture =
        DVE::resourceManager().getResource(atlas.picture, classOf<ImageResource>()).as<ImageResource>();
    const auto list = DVE::resourceManager().getResource(atlas.frameList, classOf<JSONResource>());
    if (!picture || !picture->bitmapData() || !list || !list->isLoaded())
        return true;
    return SpriteSheetComponent::imageHoldsFrameList(*picture, static_cast<JSONResource&>(*list),
                                                     picture->size());
}

/// How many frames the atlas's list holds, if it loaded.
std::optional<int> framesListed(const Atlas& atlas)
{
    const auto list = DVE::resourceManager().getResource(atlas.frameList, classOf<JSONResource>());
    if (!list || !list->isLoaded())
        return std::nullopt;
    return TexturePackerSheetDivider::frameCountOf(static_cast<JSONResource&>(*list));
}

} // namespace

void BaseGame::describe(ClassBuilder<BaseGame>& type)
{
    type.named("BaseGame")
        .extends<Sprite>()
        .field("globalGameObject", &BaseGame::globalGameObject)
        .method("loadLevel", &BaseGame::loadLevel, {0});
}

BaseGame::BaseGame(Configuration configuration)
{
    DVE::IS_SHIPPING_BUILD = configuration == Configuration::Shipping;
    ControllerInputManager::initialize();
}

void BaseGame::startUp()
{
    registerTypes();
    if (!DVE::started())
        DVE::startup(this);
    ControllerInputManager::instance()->setup(&DVE::mainStage());
    const EntityCallBacks callbacks;
    makeRef<EmbeddedResources>();

    ScreenManager& screens = DVE::screenManager();
    screens.registerScreen("splash", makeRef<SplashScreen>());
    screens.registerScreen("game", makeRef<GameScreen>());
    loadGlobals();
    screens.moveto("game");
    screens.push("splash");
    DVE::levelManager().addEventListener(LevelEvent::LEVEL_LOADED_EVENT, {this, &BaseGame::onLevelLoaded});
}

void BaseGame::loadLevel(int index)
{
    DVE::levelManager().loadLevel(index, true);
}

void BaseGame::registerTypes()
{
    registerEngineTypes();
    DVE::registerType(classOf<DVEClassList>());
    DVE::registerType(classOf<GamesCoreClassList>());
    DVE::registerType(classOf<AdmobClassList>());
}

void BaseGame::loadGlobals()
{
    // The first expression freezes the globals, so the level has to wait for them.
    const auto onLoaded = [this](Resource& descriptor) {
        Diagnostics::guard([&] { onGlobalObjectLoaded(descriptor); });
        loadLevelDescriptor();
    };
    const auto onFailed = [] { cannotStartWithout(globalsDescriptor); };
    const auto descriptor =
        DVE::resourceManager().load<XMLResource>(globalsDescriptor, {this, onLoaded}, {this, onFailed});
    if (descriptor && descriptor->isLoaded())
        onGlobalObjectLoaded(*descriptor);
}

void BaseGame::loadLevelDescriptor()
{
    LevelManager& levels = DVE::levelManager();
    levels.addEventListener(LevelEvent::LEVEL_LOADED_EVENT, {this, &BaseGame::onFirstLevelLoaded});
    levels.load(levelsDescriptor, firstLevel);
    // The level manager only logs that it could not read its descriptor. Asked after it, these callbacks run
    // after its own, which reads the levels and says how many: the game's last word is why it ends.
    const auto onFailed = [] { cannotStartWithout(levelsDescriptor); };
    DVE::resourceManager().load<XMLResource>(levelsDescriptor, {this, &BaseGame::onLevelsRead},
                                             {this, onFailed});
}

void BaseGame::onLevelsRead(Resource& descriptor)
{
    const LevelManager& levels = DVE::levelManager();
    // The reader takes every element of the root for a level, whatever it is.
    if (const auto* files = levels.getlevelFiles(firstLevel); !files)
        cannotStart(fmt::format("{} describes no level {}", inAssetFolder(levelsDescriptor), firstLevel));
    else if (files->empty())
        refuse(levelsDescriptor, fmt::format("Its level {} names no level file.", firstLevel));
    // An entry that was left out may have been the one to bring what the game needs.
    else if (Serializer::instance().hasFaultIn(static_cast<XMLResource&>(descriptor).XMLData()))
        cannotStartWithout(levelsDescriptor);
}

void BaseGame::onFirstLevelLoaded(LevelEvent& event)
{
    DVE::levelManager().removeEventListener(LevelEvent::LEVEL_LOADED_EVENT,
                                            {this, &BaseGame::onFirstLevelLoaded});
    _firstLevel = event.level;
    checkFirstLevel();
}

bool BaseGame::awaitFilesOfFirstLevel()
{
    const auto* files = DVE::levelManager().getlevelFiles(_firstLevel);
    bool awaiting = false;
    for (const std::string& file : files ? *files : std::vector<std::string>()) {
        const auto level = DVE::resourceManager().getResource(file, classOf<XMLResource>()).as<XMLResource>();
        if (!level || !level->isLoaded())
            continue;
        for (const Ref<Resource>& named : DVE::resourceManager().pendingNamedIn(level->XMLData())) {
            named->addEventListener(ResourceEvent::LOADED_EVENT, {this, &BaseGame::onFileOfFirstLevelEnded});
            named->addEventListener(ResourceEvent::FAILED_EVENT, {this, &BaseGame::onFileOfFirstLevelEnded});
            awaiting = true;
        }
    }
    return awaiting;
}

void BaseGame::onFileOfFirstLevelEnded(ResourceEvent& event)
{
    event.resourceObject->removeEventListener(ResourceEvent::LOADED_EVENT,
                                              {this, &BaseGame::onFileOfFirstLevelEnded});
    event.resourceObject->removeEventListener(ResourceEvent::FAILED_EVENT,
                                              {this, &BaseGame::onFileOfFirstLevelEnded});
    checkFirstLevel();
}

void BaseGame::checkFirstLevel()
{
    // A file that the level names and that cannot be used is a fault of the level, known once it has come.
    if (_firstLevelChecked || awaitFilesOfFirstLevel())
        return;
    _firstLevelChecked = true;
    LevelManager& levels = DVE::levelManager();
    const int index = _firstLevel;
    // A level file that failed leaves the level without its entities, and the picture black.
    if (const auto* files = levels.getlevelFiles(index))
        for (const std::string& file : *files) {
            if (!DVE::templateManager().hasFile(file))
                return cannotStartWithout(file);
            const auto level =
                DVE::resourceManager().getResource(file, classOf<XMLResource>()).as<XMLResource>();
            if (level && !TemplateManager::holdsThings(level->XMLData()))
                return refuse(file, "It holds no sceneView, entity, template or group.");
            // Whatever was left out of it has been named, and the game cannot tell what it can do without.
            if (level && Serializer::instance().hasFaultIn(level->XMLData()))
                return cannotStartWithout(file);
        }
    // A group that no file holds has been named where the descriptor names it, and the level was not built.
    if (const auto* groups = levels.getlevelGroups(index))
        for (const std::string& group : *groups)
            if (!DVE::templateManager().hasGroup(group))
                return cannotStartWithout(levelsDescriptor);
    for (const std::string& file : filesARunNeeds())
        if (cannotUse(file))
            return cannotStartWithout(file);
    for (const Atlas& atlas : atlasesARunNeeds()) {
        if (!holdsItsFrames(atlas))
            return cannotStartWithout(atlas.picture);
        // A list cut short, or with a frame taken out, would show frame 0 in the place of every frame past
        // its end, and each later frame in the place of the one before it.
        if (const auto listed = framesListed(atlas); listed && *listed < atlas.framesDrawn)
            return refuse(atlas.frameList,
                          fmt::format("It lists {} frames, and the game shows frames 0 to {}.", *listed,
                                      atlas.framesDrawn - 1));
    }
}

void BaseGame::onGlobalObjectLoaded(Resource& resource)
{
    const XmlNode description = static_cast<XMLResource&>(resource).XMLData().child("globalObject");
    if (globalGameObject)
        return;
    // Every rule of the game reads the globals.
    if (!description.child("entity"))
        return refuse(globalsDescriptor, "It holds no globalObject with an entity.");
    const Ref<IEntity> globals = DVE::allocateEntity();
    description.setOrigin(placeOf(resource.location()));
    // Every rule reads the globals, so whatever is left out of them has been named and leaves the game
    // broken.
    Serializer& serializer = Serializer::instance();
    try {
        serializer.deserialize(globals, description.child("entity"));
    } catch (const Error& error) {
        serializer.reportFault(description.child("entity"), error);
    }
    if (serializer.hasFaultIn(description)) {
        globals->destroy();
        return cannotStartWithout(globalsDescriptor);
    }
    // A component that cannot be made is left out, and the rules read every number of the game from this one.
    if (!dynamic_cast<DataComponent*>(globals->lookupComponentByName("Data"))) {
        globals->destroy();
        return refuse(globalsDescriptor, "Its entity holds no data component named Data.");
    }
    globals->initialize({}, description.attribute("name"));
    globalGameObject = globals;
    DVE::GLOBAL_DYNAMIC_OBJECT().setMember("Globals", globals->Self());
}

} // namespace quillmoor

#include "game/BaseGame.h"

#include "engine/DVE.h"
#include "engine/EngineTypes.h"
#include "engine/controllers/ControllerInputManager.h"
#include "engine/core/levels/LevelManager.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/XMLResource.h"
#include "engine/serialization/Serializer.h"
#include "game/EmbeddedResources.h"
#include "game/classLists/ClassLists.h"
#include "game/content/EntityCallBacks.h"
#include "game/screens/GameScreen.h"
#include "game/screens/SplashScreen.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"
#include "screens/ScreenManager.h"

namespace quillmoor {

using namespace dve;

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
    // The first expression freezes the globals, so the level has to wait for them, whatever becomes of them.
    const auto loadLevels = [] { DVE::levelManager().load("levels/LevelsDescriptor.xml", 0); };
    const auto onLoaded = [this, loadLevels](Resource& descriptor) {
        Diagnostics::guard([&] { onGlobalObjectLoaded(descriptor); });
        loadLevels();
    };
    const auto descriptor = DVE::resourceManager().load<XMLResource>("levels/GlobalsDescriptor.xml",
                                                                     {this, onLoaded}, {this, loadLevels});
    if (descriptor && descriptor->isLoaded())
        onGlobalObjectLoaded(*descriptor);
}

void BaseGame::onGlobalObjectLoaded(Resource& resource)
{
    const XmlNode description = static_cast<XMLResource&>(resource).XMLData().child("globalObject");
    if (globalGameObject || !description.child("entity"))
        return;
    const Ref<IEntity> globals = DVE::allocateEntity();
    Serializer::instance().deserialize(globals, description.child("entity"));
    globals->initialize({}, description.attribute("name"));
    globalGameObject = globals;
    DVE::GLOBAL_DYNAMIC_OBJECT().setMember("Globals", globals->Self());
}

} // namespace quillmoor

// The part of the facade that reaches up: the one file that knows every manager.

#include "engine/DVEState.h"
#include "engine/core/GlobalExpressionManager.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/loop/LoopOrder.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/debug/Logger.h"
#include "engine/serialization/SchemaGenerator.h"
#include "platform/stage/Stage.h"
#include "rendering2D/displayScene/DisplayObjectScene.h"
#include "rendering2D/spatial/BasicSpatialManager2D.h"
#include "screens/ScreenManager.h"
#include "sound/SoundManager.h"

namespace dve {

namespace {

bool isSchemaWanted()
{
    const auto& parameters = DVE::getStartParameters();
    const auto found = parameters.find("generateSchema");
    return !DVE::IS_SHIPPING_BUILD && found != parameters.end() && found->second == "1";
}

/// A `TypeError` unless the class is a component and an `Interface`.
template <class Interface>
std::pair<Ref<IEntityComponent>, Ref<Interface>> constructComponent(const Class& type)
{
    const Value component = type.construct();
    return {&fromValue<IEntityComponent>(component), &fromValue<Interface>(component)};
}

} // namespace

void DVE::startup(DisplayObjectContainer* mainClass)
{
    if (started())
        throw Error("You can only call DVE.startup once.");
    if (!mainClass)
        throw Error("A mainClass must be specified");
    if (!mainClass->stage())
        throw Error(
            "Your mainClass must be added to the stage before you can call startup. With a UI framework, "
            "call it from the application-complete event, not from the creation-complete event.");

    state().mainClass = mainClass;
    state().versionDetails = VersionUtil::checkVersion();
    createManagers();
    mainStage().align = "TL";
    mainStage().scaleMode = "noScale";

    Logger::print(classOf<DVE>(), "{}", versionDetails().toString());
    if (isSchemaWanted())
        SchemaGenerator::instance().generateSchema();
    Logger::startup();
    state().started = true;
}

// The runtime releases them in the reverse of this order; their order in the loop is `loopOrder`'s.
void DVE::createManagers()
{
    nameManager();
    if (!rootGroup()) {
        state().rootGroup = state().currentGroup = makeRef<DVGroup>();
        rootGroup()->initialize("RootGroup");
        // Entities hold cycles that only `destroy` breaks, and their components need the managers for it.
        Runtime::atShutdown([] { rootGroup()->destroy(); });
    }
    processManager();
    objectTypeManager();
    processManager().addTickedObject(&Runtime::get<SoundManager>(), loopOrder::sound);
    resourceManager();

    templateManager();
    inputManager();
    processManager().addTickedObject(&GlobalExpressionManager::instance(), loopOrder::globals);
}

Ref<IEntity> DVE::initializeScene(IUITarget* view, const std::string& sceneName, const Class* sceneClass,
                                  const Class* spatialManagerClass, const SceneAlignment* alignment)
{
    // Both come first, so that a class of the wrong kind leaves nothing behind.
    const auto [spatialComponent, spatial] = constructComponent<ISpatialManager2D>(
        spatialManagerClass ? *spatialManagerClass : classOf<BasicSpatialManager2D>());
    const auto [sceneComponent, newScene] =
        constructComponent<IScene2D>(sceneClass ? *sceneClass : classOf<DisplayObjectScene>());

    const Ref<IEntity> entity = allocateEntity();
    entity->initialize(sceneName);
    state().spatialManager = spatial;
    entity->addComponent(spatialComponent, "Spatial");

    state().scene = newScene;
    newScene->setSceneView(view);
    newScene->setSceneAlignment(alignment ? *alignment : SceneAlignment::DEFAULT_ALIGNMENT);
    entity->addComponent(sceneComponent, "Scene");
    return entity;
}

ISoundManager& DVE::soundManager()
{
    return Runtime::get<SoundManager>();
}

ScreenManager& DVE::screenManager()
{
    return ScreenManager::instance();
}

} // namespace dve

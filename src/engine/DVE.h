#pragma once

#include "foundation/events/Callback.h"
#include "foundation/markup/XmlNode.h"

#include <map>
#include <string>

namespace dve {

class DisplayObject;
class DisplayObjectContainer;
class DVGroup;
class IDVObject;
class IEntity;
class IEntityComponent;
class InputKey;
class InputManager;
class IScene2D;
class ISpatialManager2D;
class IUITarget;
class LevelManager;
class ISoundManager;
class NameManager;
class ObjectTypeManager;
class ProcessManager;
class Reporter;
class Resource;
class ResourceBundle;
class ResourceManager;
class SceneAlignment;
class ScreenManager;
class Stage;
class TemplateManager;
struct VersionDetails;

/// The engine's facade: it starts the engine, hands out the managers and has short forms for what is done
/// most often. All of it is static.
class DVE final : public Object {
    DVE_CLASS(DVE)

public:
    static constexpr std::string_view RENDER_GPU = "GPU";
    static constexpr std::string_view RENDER_CPU = "CPU";

    /// True only inside an editor host, where components skip their run-time work.
    static inline bool IN_EDITOR = false;
    /// Switches the logger, the profiler, the console and the editor link off. Set it before `startup`.
    static inline bool IS_SHIPPING_BUILD = false;

    DVE() = delete;

    /// Expressions see the members of this object as globals.
    static DynamicObject& GLOBAL_DYNAMIC_OBJECT();

    /// Makes the managers and starts the loop, once. The main display object must be on the stage.
    static void startup(DisplayObjectContainer* mainClass);
    static bool started();

    /// Null before `startup`.
    static DisplayObjectContainer* mainClass();
    /// The stage, for everything above the platform. It throws before `startup`, so that nothing joins the
    /// stage before the engine; only the launch, which makes the main class, needs `Stage::instance()`.
    static Stage& mainStage();
    /// `RENDER_GPU` while a GPU surface shows, else `RENDER_CPU`. Throws before `startup`.
    static std::string renderingMode();
    static const VersionDetails& versionDetails();
    static const std::map<std::string, std::string>& getStartParameters();
    /// The host of the address from which the program was loaded.
    static std::string getHostingDomain();
    static void pushStageQuality(std::string quality);
    static void popStageQuality();
    /// The first object of that name in depth-first order, from `root` or else the main display object.
    static DisplayObject* findChild(std::string_view name, DisplayObject* root = nullptr);

    static ProcessManager& processManager();
    static NameManager& nameManager();
    static InputManager& inputManager();
    static ObjectTypeManager& objectTypeManager();
    static TemplateManager& templateManager();
    static LevelManager& levelManager();
    static ISoundManager& soundManager();
    static ResourceManager& resourceManager();
    static ScreenManager& screenManager();

    /// The default scene, with which new renderers start, and its spatial manager; null while there is none.
    static IScene2D* scene();
    static ISpatialManager2D* spatialManager();
    /// Builds an entity with the components "Spatial" and "Scene", which become the defaults. Without classes
    /// they are a `BasicSpatialManager2D` and a `DisplayObjectScene`.
    static Ref<IEntity> initializeScene(IUITarget* view, const std::string& sceneName = "SceneDB",
                                        const Class* sceneClass = nullptr,
                                        const Class* spatialManagerClass = nullptr,
                                        const SceneAlignment* alignment = nullptr);

    /// Null before `startup`.
    static DVGroup* rootGroup();
    /// The group that newly initialised objects join.
    static DVGroup* currentGroup();
    static void setCurrentGroup(DVGroup* group);

    /// Makes the class findable by name, and known to the editor.
    static void registerType(const Class& type);
    static const std::map<std::string, const Class*>& getRegisteredTypes();

    static Ref<IEntity> allocateEntity();
    static void defineEntityByFunction(const std::string& name,
                                       std::function<Ref<IEntity>(Text, Text, bool)> factory);
    [[noreturn]] static void defineWithXML(const XmlNode& xml);
    /// Builds a template and applies the parameters before its components register. A key is a property path
    /// to write, as a text or a `PropertyReference`, or "@Name" to add the value as a component.
    static Ref<IEntity> makeEntity(const std::string& templateName,
                                   const std::vector<std::pair<Value, Value>>& parameters = {});

    /// By name, or by the alias of an unnamed object.
    static IDVObject* lookup(Name name);
    static IEntity* lookupEntity(Name name);
    static IEntityComponent* lookupComponentByName(Name entityName, Name componentName);
    static IEntityComponent* lookupComponentByType(Name entityName, const Class& type);

    /// Runs the method at the start of the next tick.
    static void callLater(Callback<> method, bool ignoreTimeScale = false);
    static void loadResource(const std::string& filename, const Class& kind,
                             const Callback<Resource&>& onLoaded = {},
                             const Callback<Resource&>& onFailed = {}, bool forceReload = false);
    /// Only checks that the engine has started: a bundle registers its files itself.
    static void addResources(const Ref<ResourceBundle>& bundle);
    static bool isKeyDown(const InputKey& key);
    static bool isAnyKeyDown();
    static void log(const Reporter& reporter, std::string_view text);

private:
    struct State;

    static State& state();
    static void createManagers();
};

} // namespace dve

/*
 * Implements the engine's static facade, mostly by passing calls on to managers that `Runtime`
 * holds; the little it remembers itself sits in one `State`. What touches the stage goes through
 * `mainStage`, which throws until a main class is set, so start parameters, rendering mode and
 * changes of stage quality share that condition. `makeEntity` takes the longest path: it builds
 * the template, applies the parameters, then ends the entity's deferring.
 */
#include "engine/DVE.h"

#include "engine/DVEState.h"
#include "engine/core/input/InputManager.h"
#include "engine/core/levels/LevelManager.h"
#include "engine/core/loop/ProcessManager.h"
#include "engine/core/objects/NameManager.h"
#include "engine/core/objects/ObjectTypeManager.h"
#include "engine/debug/Logger.h"
#include "engine/entity/IEntity.h"
#include "engine/resource/ResourceManager.h"
#include "engine/serialization/SchemaGenerator.h"
#include "engine/serialization/TypeUtility.h"
#include "platform/gpu/GpuSystem.h"
#include "platform/stage/DeviceInfo.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

// The kind of key decides what happens to the value. "@Spatial" adds it as a component named
// "Spatial", while "@Spatial.position" contains a dot and is therefore written as a property path.
// A key that is neither text nor a reference is logged and skipped.
void applyParameter(IEntity& entity, const Value& key, const Value& value)
{
    if (auto* reference = key.as<PropertyReference>())
        entity.setProperty(reference, value);
    else if (!key.isText())
        Logger::error(classOf<DVE>(), "MakeEntity",
                      "Unexpected key '{}'; can only handle String or PropertyReference.", key);
    else if (key.text().starts_with('@') && key.text().find('.') == std::string::npos)
        entity.addComponent(value.as<IEntityComponent>(), key.text().substr(1));
    else
        entity.setProperty(makeRef<PropertyReference>(key.toText()), value);
}

} // namespace

void DVE::describe(ClassBuilder<DVE>& type)
{
    // The managers and the stage are handed out by reference, so lambdas turn them into pointers
    // here. `currentGroup` has no setter in this list and can only be read through the class
    // system.
    type.named("com.dorvik.engine.DVE")
        .staticProperty("IN_EDITOR", [] { return IN_EDITOR; })
        .staticProperty("IS_SHIPPING_BUILD", [] { return IS_SHIPPING_BUILD; })
        .staticProperty("started", &started)
        .staticProperty("mainStage", [] { return &mainStage(); })
        .staticProperty("renderingMode", &renderingMode)
        .staticProperty("processManager", [] { return &processManager(); })
        .staticProperty("inputManager", [] { return &inputManager(); })
        .staticProperty("templateManager", [] { return &templateManager(); })
        .staticProperty("levelManager", [] { return &levelManager(); })
        .staticProperty("resourceManager", [] { return &resourceManager(); })
        .staticProperty("rootGroup", &rootGroup)
        .staticProperty("currentGroup", &currentGroup)
        .staticMethod("lookup", &lookup)
        .staticMethod("lookupEntity", &lookupEntity)
        .staticMethod("lookupComponentByName", &lookupComponentByName)
        .staticMethod("isAnyKeyDown", &isAnyKeyDown);
}

DVE::State& DVE::state()
{
    return Runtime::get<State>();
}

DynamicObject& DVE::GLOBAL_DYNAMIC_OBJECT()
{
    return *state().globals;
}

bool DVE::started()
{
    return state().started;
}

DisplayObjectContainer* DVE::mainClass()
{
    // The state holds the main class weakly, so this is also null once that display object is
    // gone.
    return state().mainClass.get();
}

Stage& DVE::mainStage()
{
    if (!mainClass())
        throw Error(
            "Cannot retrieve the global stage instance until mainClass has been set to the startup class!");
    return Stage::instance();
}

std::string DVE::renderingMode()
{
    // The surfaces are the stage's, so this fails when that does.
    mainStage();
    return std::string(GpuSystem::instance().isAnySurfaceVisible() ? RENDER_GPU : RENDER_CPU);
}

const VersionDetails& DVE::versionDetails()
{
    return state().versionDetails;
}

const std::map<std::string, std::string>& DVE::getStartParameters()
{
    return mainStage().parameters;
}

std::string DVE::getHostingDomain()
{
    const std::string& url = DeviceInfo::instance().applicationUrl;
    // The host is what lies between "://" and the next slash, so a port stays part of it. Without
    // a further slash `find` gives `npos` and `substr` keeps the whole rest.
    const std::size_t schemeEnd = url.find("://");
    if (schemeEnd == std::string::npos)
        return "[unknown]";
    const std::string rest = url.substr(schemeEnd + 3);
    return rest.substr(0, rest.find('/'));
}

void DVE::pushStageQuality(std::string quality)
{
    // Saves the old quality while setting the new one. With "low" in force, pushing "high" stores
    // "low", and the matching pop brings it back. If `mainStage` throws, nothing has been stored
    // yet, so the stack stays balanced.
    state().stageQualities.push_back(std::exchange(mainStage().quality, std::move(quality)));
}

void DVE::popStageQuality()
{
    std::vector<std::string>& qualities = state().stageQualities;
    if (qualities.empty())
        throw Error("Bottomed out in stage quality stack! You have mismatched push/pop calls!");
    // The entry is removed only after the stage has taken it, so a throw from `mainStage` leaves
    // the stack as it was.
    mainStage().quality = qualities.back();
    qualities.pop_back();
}

DisplayObject* DVE::findChild(std::string_view name, DisplayObject* root)
{
    if (!root)
        root = mainClass();
    // The root itself is tested before its children. With neither a root nor a main class the
    // result is null.
    if (!root || root->name() == name)
        return root;
    if (const auto* container = dynamic_cast<DisplayObjectContainer*>(root))
        for (const auto& child : container->children())
            if (DisplayObject* found = findChild(name, child.get()))
                return found;
    return nullptr;
}

ProcessManager& DVE::processManager()
{
    return Runtime::get<ProcessManager>();
}

NameManager& DVE::nameManager()
{
    return Runtime::get<NameManager>();
}

ResourceManager& DVE::resourceManager()
{
    return Runtime::get<ResourceManager>();
}

InputManager& DVE::inputManager()
{
    return Runtime::get<InputManager>();
}

ObjectTypeManager& DVE::objectTypeManager()
{
    return Runtime::get<ObjectTypeManager>();
}

TemplateManager& DVE::templateManager()
{
    return Runtime::get<TemplateManager>();
}

LevelManager& DVE::levelManager()
{
    return LevelManager::instance();
}

DVGroup* DVE::rootGroup()
{
    return state().rootGroup.get();
}

DVGroup* DVE::currentGroup()
{
    return state().currentGroup.get();
}

void DVE::setCurrentGroup(DVGroup* group)
{
    if (!group)
        throw Error("You cannot set the currentGroup to null; it must always be a valid DVGroup.");
    // The state takes a counted reference, so the current group lives at least until another one
    // replaces it.
    state().currentGroup = group;
}

void DVE::registerType(const Class& type)
{
    // The class goes into two tables under two spellings of its name: the dotted one for
    // `TypeUtility`, the plain one for the schema. `getRegisteredTypes` reads only the second.
    TypeUtility::addClass(type.dottedName(), type);
    SchemaGenerator::instance().addClass(type.name(), type);
}

const std::map<std::string, const Class*>& DVE::getRegisteredTypes()
{
    return SchemaGenerator::instance().getRegisteredTypes();
}

Ref<IEntity> DVE::allocateEntity()
{
    // The qualifier picks the free function; without it this method would call itself without end.
    return dve::allocateEntity();
}

void DVE::defineWithXML(const XmlNode&)
{
    throw Error("Not implemented.");
}

void DVE::defineEntityByFunction(const std::string& name, EntityFactory factory)
{
    templateManager().registerEntityCallback(name, std::move(factory));
}

Ref<IEntity> DVE::makeEntity(const std::string& templateName,
                             const std::vector<std::pair<Value, Value>>& parameters)
{
    const Ref<IEntity> entity = templateManager().instantiateEntity(templateName, true);
    if (!entity)
        return nullptr;
    // Parameters apply in the order given, so a later write to the same property comes after an
    // earlier one.
    for (const auto& [key, value] : parameters) {
        // The `try` stands inside the loop so that one parameter that fails is logged and the
        // others still apply. The caller gets the entity even then.
        try {
            applyParameter(*entity, key, value);
        } catch (const Error& error) {
            Logger::error(classOf<DVE>(), "MakeEntity", "Could not apply '{}': {}", key, error.what());
        }
    }
    // This comes after the parameters, so that components register with their values already in
    // place. An error thrown here is not caught and reaches the caller.
    entity->setDeferring(false);
    return entity;
}

IDVObject* DVE::lookup(Name name)
{
    return nameManager().lookup(name);
}

IEntity* DVE::lookupEntity(Name name)
{
    return nameManager().lookupEntity(name);
}

IEntityComponent* DVE::lookupComponentByName(Name entityName, Name componentName)
{
    return nameManager().lookupComponentByName(entityName, componentName);
}

IEntityComponent* DVE::lookupComponentByType(Name entityName, const Class& type)
{
    return nameManager().lookupComponentByType(entityName, type);
}

void DVE::callLater(Callback<> method, bool ignoreTimeScale)
{
    processManager().callLater(std::move(method), ignoreTimeScale);
}

void DVE::loadResource(const std::string& filename, const Class& kind, const ResourceCallback& onLoaded,
                       const ResourceCallback& onFailed, bool forceReload)
{
    resourceManager().load(filename, kind, onLoaded, onFailed, forceReload);
}

void DVE::addResources(const Ref<ResourceBundle>&)
{
    if (!started())
        throw Error("You can only register ResourceBundles AFTER calling DVE.startup.");
}

bool DVE::isKeyDown(const InputKey& key)
{
    return inputManager().isKeyDown(key.keyCode());
}

bool DVE::isAnyKeyDown()
{
    return inputManager().isAnyKeyDown();
}

void DVE::log(const Reporter& reporter, std::string_view text)
{
    // The text is passed as an argument, not as the format, so braces in it are printed as they
    // are.
    Logger::print(reporter, "{}", text);
}

} // namespace dve

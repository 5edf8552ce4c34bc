/*
 * Keeps level descriptions by index and moves the game from one level to the next, loading and
 * unloading only where the two differ. load() fetches the descriptor, deserialize() stores its
 * levels and calls start(), and loadLevel() unloads what is no longer wanted and requests what is
 * missing. Once the request completes, completeLevel() builds the groups and announces the level.
 * Listeners may ask for another level on the way, so _request marks which request is current. The
 * description of the current level cannot be extended, since unloading relies on it.
 */
#include "engine/core/levels/LevelManager.h"

#include "engine/DVE.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/debug/Logger.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/XMLResource.h"
#include "engine/resource/bundle/ExternalResourceManager.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Lists.h"
#include "platform/io/PendingLoad.h"

#include <fmt/ranges.h>

namespace dve {

namespace {

/// What `level` has and `other` lacks. With `force`, level files and groups never count as shared.
LevelDescription difference(LevelDescription level, const LevelDescription& other, bool force)
{
    // Resources are compared by file name alone, whatever `force` says. If the level has files a
    // and b and the other has b and c, the result holds a; with `force` it holds a and b.
    std::erase_if(level.resources,
                  [&](const auto& resource) { return other.getResourceDescription(resource.fileName); });
    if (!force) {
        std::erase_if(level.files, [&](const std::string& file) { return containsItem(other.files, file); });
        std::erase_if(level.groups,
                      [&](const std::string& group) { return containsItem(other.groups, group); });
    }
    return level;
}

void destroyAll(const EntityList& entities)
{
    // An entity may have been destroyed since it was built, so each one is tested right before its
    // turn.
    for (const auto& entity : entities)
        if (entity && !entity->destroyed())
            entity->destroy();
}

// Removes one occurrence only. The add methods do not look for duplicates, so a file that was
// added twice has to be removed twice.
template <class List, class Projection = std::identity>
bool eraseFirst(List& list, const std::string& name, Projection projection = {})
{
    const auto found = std::ranges::find(list, name, projection);
    if (found == list.end())
        return false;
    list.erase(found);
    return true;
}

} // namespace

void LevelManager::describe(ClassBuilder<LevelManager>& type)
{
    type.named("com.dorvik.engine.core.LevelManager")
        .extends<EventDispatcher>()
        .implements<ISerializable>()
        .property("currentLevel", &LevelManager::currentLevel)
        .property("levelCount", &LevelManager::levelCount)
        .method("loadLevel", &LevelManager::loadLevel, {false})
        .method("loadNextLevel", &LevelManager::loadNextLevel)
        .method("getlevelIndexByName", &LevelManager::getlevelIndexByName);
}

LevelManager& LevelManager::instance()
{
    return Runtime::get<LevelManager>();
}

void LevelManager::load(const std::string& descriptorFile, int initialLevel)
{
    if (_started) {
        Logger::error(this, "Load", "The LevelManager has already been started.");
        return;
    }
    // Kept in a member because the descriptor arrives later, and deserialize() then passes it to
    // start().
    _initialLevel = initialLevel;
    const auto onLoaded = [this](Resource& file) {
        const XmlNode& descriptor = static_cast<XMLResource&>(file).XMLData();
        // What is said of a fault in the descriptor names it so, for its author to find it.
        descriptor.setOrigin(placeOf(file.location()));
        deserialize(descriptor);
        // Counts up to the highest index, gaps included: levels 1, 2 and 5 are logged as 6. The
        // 1LL keeps the sum from overflowing at the largest int.
        Logger::print(this, "Loaded {} level descriptions.",
                      _descriptions.empty() ? 0 : _descriptions.rbegin()->first + 1LL);
    };
    const auto onFailed = [this](Resource& file) {
        Logger::error(this, "Load", "Failed to load level descriptions file {}!", file.filename());
    };
    DVE::resourceManager().load<XMLResource>(descriptorFile, {this, onLoaded}, {this, onFailed});
}

void LevelManager::start(int initialLevel)
{
    // The flag is set before the ready event goes out, so a listener may call loadLevel() at once
    // without the warning.
    if (std::exchange(_started, true)) {
        Logger::error(this, "Start", "The LevelManager has already been started.");
        return;
    }
    send(LevelEvent::READY_EVENT, noLevel);
    if (initialLevel != noLevel)
        loadLevel(initialLevel);
}

void LevelManager::loadLevel(int index, bool forceUnload)
{
    if (!_started)
        Logger::warn(
            this, "loadLevel",
            "Warning: trying to loadLevel() without having first called start()! This probably won't work.");
    // An unknown index is turned away before anything is torn down, so the current level stays as
    // it is.
    if (!findDescription(index)) {
        Logger::error(this, "loadLevel", "Level data for level {} does not exist.", index);
        return;
    }
    // Both descriptions are copies, because listeners called below may change or remove the stored
    // ones.
    const LevelDescription wanted = *findDescription(index);
    const LevelDescription old =
        findDescription(_currentLevel) ? *findDescription(_currentLevel) : LevelDescription();
    // What an unfinished request was to bring cannot be counted on.
    const bool oldIsWhole = _request && _request->isComplete();
    // Say the old level has groups hud and cave, and the wanted one hud and town. If the old level
    // was whole, only town is needed; if not, both are, and the check against _loadedGroups below
    // drops hud if it was built after all.
    LevelDescription needed = difference(wanted, oldIsWhole ? old : LevelDescription(), forceUnload);

    // Comes after the completeness test, which reads _request, and before the events. A
    // completeLevel() that is still running sees that its request is no longer current and stops
    // building.
    cancelRequest();
    if (const int leaving = _currentLevel; leaving != noLevel) {
        send(LevelEvent::LEVEL_PRE_UNLOAD_EVENT, leaving);
        unload(difference(old, wanted, forceUnload));
        send(LevelEvent::LEVEL_UNLOADED_EVENT, leaving);
    }
    // Has to follow the unloading, which takes the groups it removes out of _loadedGroups. Done
    // earlier, a forced reload would take them for loaded and never build them again.
    std::erase_if(needed.groups, [this](const std::string& group) { return _loadedGroups.contains(group); });

    // The callbacks report _currentLevel and compare _request, so both are set before start(). The
    // local reference keeps the request alive if a callback replaces _request meanwhile.
    _currentLevel = index;
    const Ref<LevelRequest> request = _request = makeRef<LevelRequest>(needed, forceUnload, _loadFile);
    request->onItemFailed = {this, &LevelManager::onItemFailed};
    request->onComplete = {this, [this, groups = needed.groups] { completeLevel(groups); }};
    request->start();
}

void LevelManager::cancelRequest()
{
    // The member is emptied before cancel() runs, so nothing called from there finds the old
    // request in it.
    if (const auto request = std::exchange(_request, nullptr))
        request->cancel();
}

void LevelManager::onItemFailed()
{
    Logger::error(this, "LoadLevel", "One of the files for level {} failed to load.", _currentLevel);
    send(LevelEvent::LEVEL_LOAD_FAILED_EVENT, _currentLevel);
}

void LevelManager::completeLevel(const std::vector<std::string>& groups)
{
    // A listener, or an entity being built, may ask for another level.
    const Ref<LevelRequest> request = _request;
    send(LevelEvent::LEVEL_PRE_LOAD_EVENT, _currentLevel);
    // Without one of its groups the level is not whole, and all that the others would say of what they name
    // in it follows from that one cause: so none is built.
    if (holdsGroups(groups)) {
        // A group may name what a later group brings.
        const auto building = Serializer::instance().building();
        // Checked before each group: if building one of them asks for another level, the remaining
        // groups of this one are not built.
        for (const std::string& group : groups)
            if (_request == request)
                loadGroup(group);
    }
    // Runs after the scope of `building` has ended, when no later group can bring a missing name
    // any more.
    Serializer::instance().reportMissingReferences();
    // Sent even when no group was built, so whoever waits for the level hears of its end. A
    // request that has been replaced stays silent.
    if (_request == request)
        send(LevelEvent::LEVEL_LOADED_EVENT, _currentLevel);
}

// Tells whether the groups can be built, and reports each one that is missing. With a group
// callback set, the template manager does not build them, so there is nothing to check.
bool LevelManager::holdsGroups(const std::vector<std::string>& groups) const
{
    const TemplateManager& templates = DVE::templateManager();
    const LevelDescription* level = findDescription(_currentLevel);
    // A level file that failed has been named, and so have the groups that it would have held.
    if (_loadGroup || !level ||
        !std::ranges::all_of(level->files, [&](const std::string& file) { return templates.hasFile(file); }))
        return true;
    bool holds = true;
    // Goes on after the first missing group, so that one run names them all.
    for (const std::string& group : groups) {
        if (templates.hasGroup(group))
            continue;
        holds = false;
        // The groups that do exist are listed to make a misspelt name easy to spot: "level 2
        // cannot be built: no level file holds a group named cav, only cave, hud".
        const std::vector<std::string> held = templates.groupsIn(level->files);
        const std::string what =
            fmt::format("level {} cannot be built: no level file holds a group named {}{}{}", _currentLevel,
                        group, held.empty() ? "" : ", only ", fmt::join(held, ", "));
        if (const XmlNode entry = level->groupEntry(group))
            Serializer::instance().reportFault(entry, what);
        else
            Logger::error(this, "LoadLevel", "{}", what);
    }
    return holds;
}

void LevelManager::loadGroup(const std::string& name)
{
    // The callback replaces the template manager, and nothing is recorded in _loadedGroups.
    // loadLevel() therefore asks for such a group whenever the two levels do not share it.
    if (_loadGroup)
        _loadGroup(name);
    else if (auto entities = DVE::templateManager().instantiateGroup(name))
        _loadedGroups[name] = std::move(*entities);
    // A group that failed by a fault of its file has been named where the fault lies.
    else if (const XmlNode group = DVE::templateManager().getXML(name, "group");
             !group || !Serializer::instance().hasFaultIn(group))
        Logger::error(this, "LoadLevel", "Failed to instantiate the group {}.", name);
}

void LevelManager::unload(const LevelDescription& unwanted)
{
    // Single entities last for one level only, whatever the next one shares. They and the groups
    // go before the files they were made from. The list is emptied first, so an entity added
    // during the destruction is kept in a new one.
    destroyAll(std::exchange(_loadedEntities, {}));
    for (const std::string& group : unwanted.groups)
        unloadGroup(group);

    // Plain resources stay in the cache for the next level.
    for (const ResourceDescription& resource : unwanted.resources) {
        // The callback gets each unwanted resource, bundle or not; without it only bundles are
        // unloaded.
        if (_unloadFile)
            _unloadFile(resource.fileName);
        else if (resource.externalBundle)
            ExternalResourceManager::instance().unload(resource.fileName);
    }
    for (const std::string& file : unwanted.files) {
        if (_unloadFile)
            _unloadFile(file);
        else
            DVE::templateManager().unloadFile(file);
    }
}

void LevelManager::unloadGroup(const std::string& name)
{
    // The record is taken out even when a callback does the unloading; a name left behind would
    // make loadLevel() skip the group next time.
    const auto record = _loadedGroups.extract(name);
    if (_unloadGroup) {
        _unloadGroup(name);
        return;
    }
    if (record)
        destroyAll(record.mapped());
    // Looked up only after the entities are destroyed, since the group object may have gone with
    // them. The root group is spared even if a level's group has its name.
    if (auto* group = dynamic_cast<DVGroup*>(DVE::lookup(name)); group && group != DVE::rootGroup())
        group->destroy();
}

void LevelManager::unloadCurrentLevel()
{
    const int leaving = _currentLevel;
    if (leaving == noLevel) {
        Logger::error(this, "UnloadCurrentLevel", "No level is loaded.");
        return;
    }
    // Everything the level lists is unloaded, as no next level shares any of it. The copy guards
    // against listeners that change the description.
    const LevelDescription old = findDescription(leaving) ? *findDescription(leaving) : LevelDescription();
    cancelRequest();
    send(LevelEvent::LEVEL_PRE_UNLOAD_EVENT, leaving);
    unload(old);
    // Cleared before the unloaded event, so a listener that calls loadLevel() starts from no
    // level. In loadLevel() the old index is still current at that event.
    _currentLevel = noLevel;
    send(LevelEvent::LEVEL_UNLOADED_EVENT, leaving);
}

void LevelManager::clear()
{
    // Comes first, because unloading needs the descriptions that are cleared next. Resetting
    // _started allows load() and start() again.
    unloadCurrentLevel();
    _descriptions.clear();
    _loadedGroups.clear();
    _started = false;
}

// The manager keeps a reference to the entity and destroys it when the level is left. On failure
// the result is null and the reason is logged.
Ref<IEntity> LevelManager::loadEntity(const std::string& name)
{
    if (!_started || _currentLevel == noLevel) {
        Logger::error(this, "loadEntity", "Cannot load entities. {}",
                      _started ? "No level is loaded." : "The LevelManager has not been started.");
        return nullptr;
    }
    Ref<IEntity> entity = DVE::templateManager().instantiateEntity(name);
    if (entity)
        _loadedEntities.push_back(entity);
    else
        Logger::error(this, "loadEntity", "Failed to instantiate an entity with name {}.", name);
    return entity;
}

// Negative indices give null even if something is stored under them, so looking up the current
// level while none is loaded finds nothing. The pointer holds until that level is removed.
const LevelDescription* LevelManager::findDescription(int index) const
{
    const auto found = _descriptions.find(index);
    return found == _descriptions.end() || index < 0 ? nullptr : &found->second;
}

const std::vector<std::string>* LevelManager::getlevelFiles(int index) const
{
    const LevelDescription* level = findDescription(index);
    return level ? &level->files : nullptr;
}

const std::vector<std::string>* LevelManager::getlevelGroups(int index) const
{
    const LevelDescription* level = findDescription(index);
    return level ? &level->groups : nullptr;
}

// Levels are searched by ascending index, so of two with the same name the lower one is found.
int LevelManager::getlevelIndexByName(const std::string& name) const
{
    for (const auto& [index, level] : _descriptions)
        if (level.name == name)
            return index;
    return noLevel;
}

// Creates an empty description for a new index and leaves an existing one alone, so adding to an
// unused index makes a new level.
LevelDescription& LevelManager::getLevelDescription(int index)
{
    return _descriptions.try_emplace(index, LevelDescription{.index = index}).first->second;
}

void LevelManager::setLoadFileCallbacks(LoadFileCallback loadFile, NameCallback unloadFile)
{
    _loadFile = std::move(loadFile);
    _unloadFile = std::move(unloadFile);
}

void LevelManager::setLoadGroupCallbacks(NameCallback loadGroup, NameCallback unloadGroup)
{
    _loadGroup = std::move(loadGroup);
    _unloadGroup = std::move(unloadGroup);
}

LevelDescription* LevelManager::descriptionToExtend(int index, std::string_view method,
                                                    std::string_view state)
{
    // The current level is refused because unload() works from its description: an entry added now
    // would later be unloaded without ever having been loaded.
    if (_currentLevel == noLevel || index != _currentLevel)
        return &getLevelDescription(index);
    Logger::error(this, method, "Cannot add level information to a level that is {}.", state);
    return nullptr;
}

LevelDescription* LevelManager::descriptionToReduce(int index, std::string_view method)
{
    // The test comes first because operator[] would create the missing level. The current level is
    // accepted here, unlike in descriptionToExtend().
    if (_descriptions.contains(index))
        return &_descriptions[index];
    Logger::error(this, method, "No level data exists for level {}.", index);
    return nullptr;
}

void LevelManager::addFileReference(int index, const std::string& fileName)
{
    if (LevelDescription* level = descriptionToExtend(index, "AddFileReference", "loaded"))
        level->files.push_back(fileName);
}

void LevelManager::addGroupReference(int index, const std::string& groupName)
{
    if (LevelDescription* level = descriptionToExtend(index, "AddGroupReference", "loaded"))
        level->groups.push_back(groupName);
}

// The address of `kind` is stored, so the class description has to outlive the level's.
void LevelManager::addResourceFileReference(int index, const std::string& fileName,
                                            const std::string& location, const Class& kind, bool external)
{
    // Nobody would ever answer a request for it, and the level would wait for ever.
    if (fileName.empty())
        Logger::error(this, "addResourceFileReference", "A resource needs a file name.");
    else if (LevelDescription* level =
                 descriptionToExtend(index, "addResourceFileReference", "already loaded"))
        level->resources.push_back({fileName, location, &kind, external});
}

void LevelManager::removeFileReference(int index, const std::string& fileName)
{
    constexpr std::string_view method = "RemoveFileReference";
    // A null level has already been reported by descriptionToReduce(), so the second message is
    // only for a file that is not listed.
    if (LevelDescription* level = descriptionToReduce(index, method);
        level && !eraseFirst(level->files, fileName))
        Logger::error(this, method, "The file {} was not found in the level {}.", fileName, index);
}

void LevelManager::removeGroupReference(int index, const std::string& groupName)
{
    constexpr std::string_view method = "RemoveGroupReference";
    if (LevelDescription* level = descriptionToReduce(index, method);
        level && !eraseFirst(level->groups, groupName))
        Logger::error(this, method, "The group {} was not found in the level {}.", groupName, index);
}

void LevelManager::removeResourceFileReference(int index, const std::string& fileName)
{
    constexpr std::string_view method = "RemoveResourceFileReference";
    LevelDescription* level = descriptionToReduce(index, method);
    // Matches the name in the resource cache, not the file's location.
    if (level && !eraseFirst(level->resources, fileName, &ResourceDescription::fileName))
        Logger::error(this, method, "The resource file {} was not found in the level {}.", fileName, index);
}

void LevelManager::removeLevel(int index)
{
    // Ends the validity of pointers handed out for this level, such as those of getlevelFiles().
    if (descriptionToReduce(index, "RemoveLevel"))
        _descriptions.erase(index);
}

void LevelManager::serialize(const XmlNode& element)
{
    for (const auto& [index, level] : _descriptions)
        level.appendTo(element);
}

Value LevelManager::deserialize(const XmlNode& element)
{
    // One set for the whole descriptor, so a tag is reported once and not once per level.
    LevelDescription::UnknownTags unknownTags;
    for (const XmlNode& levelElement : element.children()) {
        const LevelDescription level = LevelDescription::read(levelElement, unknownTags);
        // Replaces the whole description, so of two elements with the same index the later one
        // wins. An element for the current level is refused and logged.
        if (LevelDescription* stored = descriptionToExtend(level.index, "Load", "loaded"))
            *stored = level;
    }
    // Starts only after all levels are stored, since the initial level may be any of them.
    start(_initialLevel);
    return this;
}

} // namespace dve

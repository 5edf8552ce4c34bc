#pragma once

#include "engine/core/levels/LevelEvent.h"
#include "engine/core/levels/LevelRequest.h"
#include "engine/core/levels/TemplateManager.h"

#include <map>

namespace dve {

/// Knows the game's levels and switches between them, keeping what the old and the new level share. It tells
/// of each step with a `LevelEvent`. Its XML form is the level descriptor (docs/formats/level.md).
class LevelManager final : public EventDispatcher, public ISerializable {
    DVE_CLASS(LevelManager)

public:
    using NameCallback = std::function<void(const std::string& name)>;

    static constexpr int noLevel = -1;

    static LevelManager& instance();

    /// Reads the descriptor, then starts.
    void load(const std::string& descriptorFile, int initialLevel = noLevel);
    void start(int initialLevel = noLevel);
    /// With `forceUnload`, shared level files and groups are loaded anew too.
    void loadLevel(int index, bool forceUnload = false);
    void loadNextLevel() { loadLevel(_currentLevel + 1); }
    void unloadCurrentLevel();
    /// Back to the state before `start`.
    void clear();
    /// Makes an entity that lives until the next change of level.
    Ref<IEntity> loadEntity(const std::string& name);

    /// From the moment that it is requested.
    int currentLevel() const { return _currentLevel; }
    int levelCount() const { return static_cast<int>(_descriptions.size()); }
    /// Null when the level has no description.
    const std::vector<std::string>* getlevelFiles(int index) const;
    const std::vector<std::string>* getlevelGroups(int index) const;
    int getlevelIndexByName(const std::string& name) const;
    /// Made empty when it is missing.
    LevelDescription& getLevelDescription(int index);

    /// A callback that is set takes the work over from the managers.
    void setLoadFileCallbacks(LoadFileCallback loadFile, NameCallback unloadFile);
    void setLoadGroupCallbacks(NameCallback loadGroup, NameCallback unloadGroup);

    /// Nothing can be added to the current level.
    void addFileReference(int index, const std::string& fileName);
    void addGroupReference(int index, const std::string& groupName);
    void addResourceFileReference(int index, const std::string& fileName, const std::string& location,
                                  const Class& kind, bool external = false);
    void removeFileReference(int index, const std::string& fileName);
    void removeGroupReference(int index, const std::string& groupName);
    void removeResourceFileReference(int index, const std::string& fileName);
    void removeLevel(int index);

    void serialize(const XmlNode& element) override;
    /// Starts the manager when it has read the levels.
    Value deserialize(const XmlNode& element) override;

private:
    const LevelDescription* findDescription(int index) const;
    /// These two log why, and give null, when the level cannot be changed.
    LevelDescription* descriptionToExtend(int index, std::string_view method, std::string_view state);
    LevelDescription* descriptionToReduce(int index, std::string_view method);

    void send(Name type, int level) { dispatchEvent(makeRef<LevelEvent>(type, level)); }
    void onItemFailed();
    void completeLevel(const std::vector<std::string>& groups);
    /// Whether the files of the current level hold each of the groups; each that none holds is said where
    /// the descriptor names it.
    bool holdsGroups(const std::vector<std::string>& groups) const;
    void loadGroup(const std::string& name);
    void cancelRequest();
    void unload(const LevelDescription& unwanted);
    void unloadGroup(const std::string& name);

    std::map<int, LevelDescription> _descriptions;
    int _initialLevel = noLevel;
    int _currentLevel = noLevel;
    bool _started = false;
    Ref<LevelRequest> _request;
    std::map<std::string, EntityList> _loadedGroups;
    EntityList _loadedEntities;
    LoadFileCallback _loadFile;
    NameCallback _unloadFile;
    NameCallback _loadGroup;
    NameCallback _unloadGroup;
};

} // namespace dve

#pragma once

#include "engine/core/levels/TemplateEvent.h"
#include "engine/entity/IEntity.h"

#include <set>
#include <unordered_map>

namespace dve {

class XMLResource;

/// Makes an entity with the name and alias. If `initialize` is false it leaves that to its caller. An alias
/// of none stands for the factory's own default.
using EntityFactory = std::function<Ref<IEntity>(Text name, Text alias, bool initialize)>;
/// An entry is null where an entity failed.
using EntityList = std::vector<Ref<IEntity>>;
using GroupFactory = std::function<EntityList()>;

/// Keeps named descriptions (the elements of level files, and factories) and builds entities and groups from
/// them. Failures are logged and give null; only misuse throws.
class TemplateManager final : public EventDispatcher {
    DVE_CLASS(TemplateManager)

public:
    /// Plain events, sent for every file that `loadFile` has read or failed to read.
    static inline const Name LOADED_EVENT{"LOADED_EVENT"};
    static inline const Name FAILED_EVENT{"FAILED_EVENT"};
    /// The most entities that one build of XML makes (a level's, a group's, or an entity's with those that
    /// its objectReferences make), far past what a level of the game holds: past it, the build makes no more.
    static constexpr int maxEntitiesInABuild = 100'000;

    /// Reads a level file. `onEnded` is told, never inside this call, whether it succeeded.
    void loadFile(const std::string& fileName, bool forceReload = false, Callback<bool> onEnded = {});
    void unloadFile(const std::string& fileName);
    bool hasFile(const std::string& fileName) const { return _files.contains(fileName); }

    /// Registers the element under its "name"; `identifier` is the file that it came from.
    void addXML(const XmlNode& element, const std::string& identifier, int version);
    /// Registers the things of a level file's root element, and gives their number.
    int addAllXML(const XmlNode& root, const std::string& identifier);
    /// Whether a level file's root element holds any: other elements are skipped.
    static bool holdsThings(const XmlNode& root);
    void removeXML(const std::string& identifier);
    /// The stored element itself, if its tag is one of the kinds or no kind is given; else none.
    XmlNode getXML(const std::string& name, std::string_view kindA = {}, std::string_view kindB = {}) const;

    /// With `keepDeferred`, the caller ends the entity's deferring after changing what it needs.
    Ref<IEntity> instantiateEntity(const std::string& name, bool keepDeferred = false);
    /// Uses the factory "CB_" + name, or else the description of that name.
    Ref<IEntity> instantiateEntityFromCallBack(const std::string& name, const Text& alias,
                                               bool initialize = true);
    Ref<IEntity> instantiateEntityFromXML(const XmlNode& element, bool keepDeferred = false);
    /// An instance of the stored element, nameless, with that alias, and still deferring. The element stays
    /// as it is, and so what is said of a fault in it names its place in its file.
    Ref<IEntity> instantiateTemplateFromXML(const XmlNode& element, const Text& alias);
    std::optional<EntityList> instantiateGroup(const std::string& name);

    /// The templates of the files read whose spawns play may know by the name: the template of that name, and
    /// those whose alias it is.
    std::vector<XmlNode> spawnsKnownAs(const std::string& name) const;
    /// Whether what the description builds has a component of that name, its own or one of a template that
    /// it builds on. A chain of templates that is at fault, as has been said, counts as having it.
    bool buildsComponent(const XmlNode& element, std::string_view component) const;

    /// Whether an entity of the name can be made, as play spawns one: from a template or entity of the files
    /// read, or by a factory of that name or of "CB_" and that name.
    bool canSpawn(const std::string& name) const;
    /// Whether any description has that name.
    bool hasEntityCallback(const std::string& name) const { return _things.contains(name); }
    /// Whether a file read or a factory gives a group of that name.
    bool hasGroup(const std::string& name) const
    {
        return getXML(name, "group") || findThing(name).groupCallback;
    }
    /// The names of the groups that those files hold, file by file, each in its file's order.
    std::vector<std::string> groupsIn(const std::vector<std::string>& files) const;
    void registerEntityCallback(const std::string& name, EntityFactory factory);
    void registerGroupCallback(const std::string& name, GroupFactory factory);
    void unregisterEntityCallback(const std::string& name);
    void unregisterGroupCallback(const std::string& name);

    /// The class of the entities built from XML; null for the engine's own.
    void setEntityType(const Class* type) { _entityType = type; }

    /// Makes the name manager log every registration.
    bool VERBOSE_LOGGING = false;
    /// Builds a described entity by its factory, where it has one.
    bool CreateEntitiesUsingCallbacks = false;

private:
    /// Exactly one of the last three is set.
    struct ThingReference {
        std::string identifier;
        int version = 0;
        XmlNode xmlData;
        EntityFactory entityCallback;
        GroupFactory groupCallback;
    };

    /// What one `instantiateGroup` has made and met so far.
    struct GroupBuild {
        EntityList entities;
        /// Every group that it has been given through a groupReference.
        std::set<std::string> visited;
        /// The groups being built, outermost first.
        std::vector<std::string> path;
    };

    /// The entities of a name that a build leaves out.
    struct LeftOut {
        static constexpr std::size_t namesSaid = 10;
        std::set<std::string> all;
        /// The first `namesSaid` of them, in the order met.
        std::vector<std::string> first;
        void add(const std::string& name);
        /// ", among them Box and User"; empty for none.
        std::string named() const;
    };

    /// What the outermost build (of a level, a group or an entity) has made from XML so far.
    struct BuildBudget {
        /// The serializer's number of that build.
        int build = 0;
        int made = 0;
        /// The names of the entity elements that it has built: each makes one entity.
        std::set<std::string> entities;
        /// What the bound keeps out of it, once reached.
        std::shared_ptr<LeftOut> leftOut;
    };

    /// A copy, since a factory may change the registry. All empty when there is no such thing.
    ThingReference findThing(const std::string& name) const;
    /// Whether a group's entry names an entity or template; one that does not is a fault of its file.
    bool isKnownThing(const XmlNode& entry) const;
    void registerThing(const std::string& name, ThingReference thing);
    EntityFactory entityFactory(const std::string& key, const std::string& name) const;
    void takeIn(const XMLResource& file);
    void logFailure(const std::string& name, const std::exception& error) const;

    Ref<IEntity> buildFromXML(const XmlNode& element, const std::string& name, const Text& alias,
                              bool keepDeferred);
    Ref<IEntity> buildEntity(const XmlNode& element, const std::string& name, const Text& alias,
                             bool keepDeferred);
    /// The present outermost build's.
    BuildBudget& budget();
    /// Whether the build may make one more entity, of that element. Once it may not, what it leaves out is
    /// named at the outermost entity that reaches that far, and what refers to it is not reported missing.
    bool isWithinBudget(const XmlNode& element, const std::string& name);
    /// Whether a group's entry names an entity that the build has made already; a second would stand in
    /// its place, and so it is a fault of the file.
    bool isBuiltAgain(const XmlNode& entry);
    Ref<IEntity> createEntity() const;
    void readEntity(IEntity& entity, const XmlNode& element);
    /// The element's base templates, the most basic first. A template that is missing or built on itself
    /// throws, at the element that names it.
    std::vector<XmlNode> templateChain(const XmlNode& element) const;

    bool buildGroup(const std::string& name, GroupBuild& build);
    bool buildEntries(const XmlNode& element, const std::string& name, GroupBuild& build);
    bool buildNestedGroup(const XmlNode& entry, const std::string& parentName, GroupBuild& build);
    /// Why the group's entry cannot be built into it, if it cannot.
    std::string whyNotNested(const std::string& name, const GroupBuild& build) const;
    /// Marks the entities that a group that could not be built names, and those of the groups that it
    /// brings, as left out.
    void noteLeftOut(const std::string& group) const;

    std::unordered_map<std::string, ThingReference> _things;
    std::set<std::string> _files;
    const Class* _entityType = nullptr;
    /// The elements being read, outermost first: an `objectReference` builds its entity inside another's
    /// read.
    std::vector<XmlNode> _reading;
    BuildBudget _budget;
};

} // namespace dve

/*
 * Keeps XML descriptions from level files and registered factory callbacks in one table,
 * `_things`, and builds entities and groups from it by name. `loadFile` has to bring a file in
 * before its names can be found. An entity goes through `buildFromXML` and `buildEntity` to
 * `readEntity`, which applies its templates and then its own description; a group goes through
 * `buildEntries`, which builds its entities and nested groups in turn. `_reading`, the stack of
 * elements being read, and `_budget` are shared by nested builds, to stop loops and runaway
 * growth. A description that cannot be built ends as null or `nullopt`.
 */
#include "engine/core/levels/TemplateManager.h"

#include "engine/core/objects/DVGroup.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "engine/resource/ResourceManager.h"
#include "engine/resource/XMLResource.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Lists.h"
#include "foundation/Scope.h"
#include "foundation/Strings.h"

#include <fmt/ranges.h>
#include <tuple>

namespace dve {

namespace {

// The root group is reused under its own name; any other name gets a new group at each call.
Ref<DVGroup> groupNamed(const std::string& name)
{
    if (DVE::rootGroup()->name() == name)
        return DVE::rootGroup();
    auto group = makeRef<DVGroup>();
    group->initialize(name);
    return group;
}

/// Whether a child of a level file's root is one of the kinds of description that the file files under its
/// name; the file's other children are skipped.
bool isNamedDescription(const XmlNode& element)
{
    constexpr std::array<std::string_view, 6> kinds = {"sceneView", "entity",          "template",
                                                       "group",     "objectReference", "file"};
    return containsItem(kinds, element.name());
}

} // namespace

void TemplateManager::describe(ClassBuilder<TemplateManager>& type)
{
    type.named("com.dorvik.engine.core.TemplateManager")
        .extends<EventDispatcher>()
        .writeOnlyProperty("entityType", &TemplateManager::setEntityType)
        .method("instantiateEntity", &TemplateManager::instantiateEntity, {false});
}

void TemplateManager::loadFile(const std::string& fileName, bool forceReload, Callback<bool> onEnded)
{
    // `wasHeld` is taken when the request is made, not when it ends. A file held by then was asked
    // for again, so its things are taken in although `hasFile` is true.
    const auto onLoaded = [this, fileName, onEnded, wasHeld = hasFile(fileName)](Resource& file) {
        // Of two requests that were under way together, the first has brought the file in already.
        if (wasHeld || !hasFile(fileName))
            takeIn(static_cast<XMLResource&>(file));
        // Entered before the event and `onEnded` go out, so that a listener that looks finds the
        // file held.
        _files.insert(fileName);
        dispatchEventWith(LOADED_EVENT);
        onEnded(true);
    };
    const auto onFailed = [this, onEnded] {
        dispatchEventWith(FAILED_EVENT);
        onEnded(false);
    };
    DVE::resourceManager().load<XMLResource>(fileName, {this, onLoaded}, {this, onFailed}, forceReload);
    // The one request that the resource manager refuses without calling back.
    if (fileName.empty())
        DVE::callLater({this, onFailed});
}

void TemplateManager::takeIn(const XMLResource& file)
{
    // What is said of a fault in the file names it so, for its author to find it.
    file.XMLData().setOrigin(placeOf(file.location()));
    // The filing itself happens in this argument: `addAllXML` files the things and gives their
    // number for the log.
    Logger::print(this, "Loaded {} from {}", addAllXML(file.XMLData(), file.filename().str()),
                  file.filename());
}

void TemplateManager::unloadFile(const std::string& fileName)
{
    // The cache ignores letter case, so the things may be filed under another spelling.
    const auto file = DVE::resourceManager().getResource(fileName, classOf<XMLResource>());
    // Done before the resource is unloaded, since the spelling is read from the cached file. When
    // nothing is cached, the given name is used as it stands.
    removeXML(file ? file->filename().str() : fileName);
    // `removeXML` has erased the spelling of the cached file; this erases the caller's, which may
    // differ.
    _files.erase(fileName);
    DVE::resourceManager().unload(fileName, classOf<XMLResource>());
}

// Counts the descriptions it meets, not those that get filed: with two entities both named `door`
// and one child of an unknown kind it gives 2, though only the first `door` is kept.
int TemplateManager::addAllXML(const XmlNode& root, const std::string& identifier)
{
    const int version = toInt32(stringToNumber(root.attribute("version")));
    int count = 0;
    for (const XmlNode& element : root.children()) {
        if (isNamedDescription(element)) {
            addXML(element, identifier, version);
            ++count;
        }
    }
    return count;
}

bool TemplateManager::holdsThings(const XmlNode& root)
{
    return std::ranges::any_of(root.children(), isNamedDescription);
}

// The first holder of a name keeps it, be it a description from any file or a registered callback,
// since all share `_things`. A later description of that name is dropped with a warning.
void TemplateManager::addXML(const XmlNode& element, const std::string& identifier, int version)
{
    const std::string name = element.attribute("name");
    if (name.empty())
        Logger::warn(this, "AddXML", "XML object description added without a 'name' attribute.");
    else if (!_things.emplace(name, ThingReference{identifier, version, element}).second)
        Logger::warn(this, "AddXML", "An XML object description with name {} has already been added.", name);
}

void TemplateManager::removeXML(const std::string& identifier)
{
    _files.erase(identifier);
    // Callbacks have no XML, so the test of `xmlData` spares them whatever the identifier is.
    std::erase_if(_things, [&](const auto& entry) {
        return entry.second.xmlData && entry.second.identifier == identifier;
    });
}

// An empty `kindA` accepts any kind. A missing name and a thing of the wrong kind both give a null
// node, so callers need a single test.
XmlNode TemplateManager::getXML(const std::string& name, std::string_view kindA, std::string_view kindB) const
{
    const XmlNode element = findThing(name).xmlData;
    return kindA.empty() || element.name() == kindA || element.name() == kindB ? element : XmlNode();
}

std::vector<std::string> TemplateManager::groupsIn(const std::vector<std::string>& files) const
{
    std::vector<std::tuple<std::ptrdiff_t, int, std::string>> groups;
    for (const auto& [name, thing] : _things)
        if (const auto file = std::ranges::find(files, thing.identifier);
            file != files.end() && thing.xmlData.name() == "group")
            groups.emplace_back(file - files.begin(), thing.xmlData.line(), name);
    std::ranges::sort(groups);
    std::vector<std::string> names;
    for (const auto& group : groups)
        names.push_back(std::get<2>(group));
    return names;
}

// Looks for a callback under the exact name first, then for a template or entity in XML.
// Exceptions end here: they are logged and the caller gets null, as it does for an unknown name.
Ref<IEntity> TemplateManager::instantiateEntity(const std::string& name, bool keepDeferred)
{
    const Profiler::Section section("instantiateEntity");
    try {
        // The factory is told to initialize whatever `keepDeferred` says.
        if (const EntityFactory factory = entityFactory(name, name))
            return factory({}, {}, true);
        const XmlNode element = getXML(name, "template", "entity");
        if (!element) {
            Logger::error(this, "instantiateEntity", "Unable to find a template or entity with the name {}.",
                          name);
            return nullptr;
        }
        // Reached only when the name has an XML description, so here a `CB_` factory replaces a
        // description and does not stand alone. The two flags have opposite senses, hence the
        // negation.
        if (CreateEntitiesUsingCallbacks && entityFactory("CB_" + name, name))
            return instantiateEntityFromCallBack(name, {}, !keepDeferred);
        return instantiateEntityFromXML(element, keepDeferred);
    } catch (const std::exception& error) {
        logFailure(name, error);
        return nullptr;
    }
}

// Without a `CB_` factory it falls back to `instantiateEntity`. The two cannot call each other
// endlessly, since `instantiateEntity` comes here only when that factory exists, and then it is
// used. The factory gets either the name or the alias: the name is passed on only when the alias
// is empty.
Ref<IEntity> TemplateManager::instantiateEntityFromCallBack(const std::string& name, const Text& alias,
                                                            bool initialize)
{
    const Profiler::Section section("instantiateEntityFromCallBack");
    if (const EntityFactory factory = entityFactory("CB_" + name, name))
        return factory(alias.empty() ? Text(name) : Text(), alias, initialize);
    return instantiateEntity(name, !initialize);
}

// A `CB_` factory is enough by itself here, since `instantiateEntityFromCallBack` needs no XML
// beside it.
bool TemplateManager::canSpawn(const std::string& name) const
{
    return getXML(name, "template", "entity") || findThing("CB_" + name).entityCallback ||
           findThing(name).entityCallback;
}

// An entity takes the name of its description, while one made from a template stays unnamed: a
// template `guard` with the alias `foe` gives an entity with no name and the alias `foe`.
Ref<IEntity> TemplateManager::instantiateEntityFromXML(const XmlNode& element, bool keepDeferred)
{
    const std::string alias = element.attribute("alias");
    return buildFromXML(element, element.name() == "template" ? "" : element.attribute("name"),
                        alias.empty() ? Text() : Text(alias), keepDeferred);
}

// The entity comes back still deferring and without a name, and the given alias is used in place
// of the element's own.
Ref<IEntity> TemplateManager::instantiateTemplateFromXML(const XmlNode& element, const Text& alias)
{
    return buildFromXML(element, "", alias, true);
}

Ref<IEntity> TemplateManager::buildFromXML(const XmlNode& element, const std::string& name, const Text& alias,
                                           bool keepDeferred)
{
    const Profiler::Section section("instantiateEntityFromXML");
    Ref<IEntity> entity;
    {
        // Held for this block only, so that this build has ended when missing references are
        // reported below.
        const auto building = Serializer::instance().building();
        entity = buildEntity(element, name, alias, keepDeferred);
    }
    // Within a group, or within another entity, it waits for the end of the outermost.
    Serializer::instance().reportMissingReferences();
    return entity;
}

Ref<IEntity> TemplateManager::buildEntity(const XmlNode& element, const std::string& name, const Text& alias,
                                          bool keepDeferred)
{
    Serializer& serializer = Serializer::instance();
    // `_reading` has entries only while `readEntity` is at work further up the stack, so this is
    // an entity inside another one.
    const bool isNested = !_reading.empty();
    const Weak<IEntity> outerEntity = isNested ? serializer.currentEntity() : nullptr;
    // Reading an entity changes the serializer's current one, so the outer entity is put back on
    // every way out, the early return included. After an outermost build it is set to null.
    const ScopeExit restore([&] { serializer.setCurrentEntity(outerEntity.get()); });
    if (!isWithinBudget(element, name))
        return nullptr;
    Ref<IEntity> entity;
    try {
        // If a refers to b and b to a, `_reading` holds a and b when a comes round again, and the
        // build stops here. The size test bounds the recursion for long chains without a loop.
        if (containsItem(_reading, element) || _reading.size() == XmlNode::maxDepth)
            throw Error(
                fmt::format("'{}' contains itself through an objectReference.", element.attribute("name")));
        entity = createEntity();
        // Named before its components are read, so that references to it resolve from here on.
        entity->initialize(name, alias);
        // Stays on while the description is read and takes the caller's choice only afterwards, so
        // an entity whose reading fails is destroyed while still deferring.
        entity->setDeferring(true);
        readEntity(*entity, element);
        entity->setDeferring(keepDeferred);
        // Recorded only after a full read, so an entity that failed may still be built by a later
        // entry. Templates are not recorded, as they may be built many times.
        if (element.name() == "entity" && !name.empty())
            budget().entities.insert(name);
        return entity;
    } catch (const Error& error) {
        // What the file says: its author learns where, and the game without what the entity was for.
        serializer.reportFault(element, error);
        serializer.noteLeftOut(name);
    } catch (const std::exception& error) {
        logFailure(name, error);
    }
    // Only failures get this far. `entity` is still null when the error came before
    // `createEntity`, as it does for an element that contains itself.
    if (entity)
        entity->destroy();
    return nullptr;
}

// The record is tied to the number of the outermost build and is renewed when first asked for
// under another number, so nothing has to reset it when a build ends.
TemplateManager::BuildBudget& TemplateManager::budget()
{
    if (const int build = Serializer::instance().outermostBuild(); _budget.build != build)
        _budget = {.build = build};
    return _budget;
}

bool TemplateManager::isWithinBudget(const XmlNode& element, const std::string& name)
{
    BuildBudget& budget = this->budget();
    // Counts attempts, so entities that fail later use up the budget too. The attempt that reaches
    // `maxEntitiesInABuild` still passes; the next is the first to be refused.
    if (++budget.made <= maxEntitiesInABuild)
        return true;
    // Entities whose objectReferences each name two of the next make twice as many at each step: a few lines
    // of a file would take all the memory there is.
    Serializer& serializer = Serializer::instance();
    serializer.noteLeftOut(name);
    // Only the first refusal in a build queues a report; later ones just add their names. The
    // report points at the outermost entity being read, where the growth began, or at this element
    // when none is.
    if (!budget.leftOut) {
        // Shared with the queued report, which so sees names added after it was queued and keeps
        // the list even if `_budget` is renewed first.
        budget.leftOut = std::make_shared<LeftOut>();
        // What the build leaves out after this is known once it has ended.
        serializer.sayOnceBuilt(
            [place = _reading.empty() ? element : _reading.front(), leftOut = budget.leftOut] {
                Serializer::instance().reportFault(
                    place,
                    fmt::format("its objectReferences, and theirs, would build more than {} entities: those "
                                "past that are left out{}",
                                maxEntitiesInABuild, leftOut->named()));
            });
    }
    budget.leftOut->add(name);
    return false;
}

void TemplateManager::LeftOut::add(const std::string& name)
{
    // The order of the tests matters: the name goes into `all` before the size of `first` is
    // looked at, so names past `namesSaid` are still counted.
    if (!name.empty() && all.insert(name).second && first.size() < namesSaid)
        first.push_back(name);
}

// With a and b in `first` and five names in `all` it gives ", among them a, b and 3 more". When
// `all` holds just a, b and c, and `first` has them too, it gives ", among them a, b and c".
// Without names it is empty, since unnamed entities are not listed.
std::string TemplateManager::LeftOut::named() const
{
    if (first.empty())
        return {};
    const std::size_t others = all.size() - first.size();
    if (others > 0)
        return fmt::format(", among them {} and {} more", fmt::join(first, ", "), others);
    if (first.size() == 1)
        return ", among them " + first.front();
    return fmt::format(", among them {} and {}", fmt::join(first.begin(), first.end() - 1, ", "),
                       first.back());
}

Ref<IEntity> TemplateManager::createEntity() const
{
    return _entityType ? Ref(&fromValue<IEntity>(_entityType->construct())) : allocateEntity();
}

void TemplateManager::readEntity(IEntity& entity, const XmlNode& element)
{
    // Worked out before the push, so that a missing or circular template throws with `_reading`
    // untouched.
    const auto chain = templateChain(element);
    _reading.push_back(element);
    const ScopeExit read([this] { _reading.pop_back(); });
    // The furthest template is read first and the entity's own description last, on top of them
    // all.
    for (const XmlNode& base : chain)
        entity.deserialize(base);
    Serializer::instance().deserialize(&entity, element);
}

// Gives the templates that the element builds on, furthest first and without the element itself.
// For an entity on `guard`, which is on `unit`, the chain grows from guard to unit, guard. Each
// new base goes in front, which is why the loop goes on from `chain.front()`.
std::vector<XmlNode> TemplateManager::templateChain(const XmlNode& element) const
{
    std::vector<XmlNode> chain;
    std::vector<std::string> names;
    for (XmlNode built = element; built.hasAttribute("template"); built = chain.front()) {
        // The fault lies where the name is written: in the entity, or in one of the templates it builds on.
        const std::string name = built.attribute("template");
        const XmlNode base = getXML(name, "template");
        if (!base)
            throw PlacedError(fmt::format("it is left out: no template is named {}", name), built);
        // Added before the check for a loop, so that the message shows the name that closes it: an
        // entity on a, with a on b and b on a, is told "a on b on a".
        names.push_back(name);
        if (containsItem(chain, base))
            throw PlacedError(fmt::format("it is left out: the template {} is built on itself ({})", name,
                                          fmt::join(names, " on ")),
                              built);
        chain.insert(chain.begin(), base);
    }
    return chain;
}

// An alias may be shared, so several templates can match. Entities and callbacks are passed over
// even when their name fits.
std::vector<XmlNode> TemplateManager::spawnsKnownAs(const std::string& name) const
{
    std::vector<XmlNode> found;
    for (const auto& [key, thing] : _things) {
        const XmlNode& element = thing.xmlData;
        if (element.name() == "template" && (key == name || element.attribute("alias") == name))
            found.push_back(element);
    }
    return found;
}

bool TemplateManager::buildsComponent(const XmlNode& element, std::string_view component) const
{
    std::vector<XmlNode> chain;
    try {
        chain = templateChain(element);
    } catch (const Error&) {
        // With a broken chain the components cannot be listed, and the answer is then yes. True
        // therefore means that the component may be there, while false means that no description
        // in the chain names it.
        return true;
    }
    chain.push_back(element);
    for (const XmlNode& description : chain)
        for (const XmlNode& child : description.children())
            if (toLowerCase(child.name()) == "component" && child.attribute("name") == component)
                return true;
    return false;
}

// Gives `nullopt` when the group cannot be built, which is not the same as an empty list for a
// group without entries. A name that belongs to an entity callback throws to the caller instead,
// as it is tested outside the `try`.
std::optional<EntityList> TemplateManager::instantiateGroup(const std::string& name)
{
    const ThingReference thing = findThing(name);
    if (thing.entityCallback)
        throw Error(fmt::format("Thing '{}' is an entity callback!", name));
    // A group callback bypasses the building below: its exceptions reach the caller, and no
    // `GROUP_LOADED` event is sent.
    if (thing.groupCallback)
        return thing.groupCallback();

    try {
        GroupBuild build;
        if (buildGroup(name, build)) {
            dispatchEvent(makeRef<TemplateEvent>(TemplateEvent::GROUP_LOADED, name));
            return std::move(build.entities);
        }
        // A failed group leaves nothing behind: what its earlier entries and nested groups built
        // is destroyed. The list holds null for an objectReference that was left out.
        for (const auto& entity : build.entities)
            if (entity)
                entity->destroy();
        noteLeftOut(name);
    } catch (const std::exception& error) {
        Logger::error(this, "instantiateGroup", "Failed to instantiate group '{}' due to: {}", name,
                      error.what());
    }
    return std::nullopt;
}

bool TemplateManager::buildGroup(const std::string& name, GroupBuild& build)
{
    const XmlNode element = getXML(name, "group");
    if (!element)
        throw Error(fmt::format("Could not find group '{}'", name));

    // Held by a `Ref`, so that the outer group stays alive until it is made current again, on a
    // return and on a throw alike.
    const Ref<DVGroup> outerGroup = DVE::currentGroup();
    const ScopeExit restore([&] { DVE::setCurrentGroup(outerGroup.get()); });
    DVE::setCurrentGroup(groupNamed(name).get());
    // `path` holds just the groups that are open now, from the outermost to this one;
    // `whyNotNested` finds loops in it.
    build.path.push_back(name);
    const ScopeExit leave([&] { build.path.pop_back(); });
    // An entry may name what a later entry brings.
    const bool built = buildEntries(element, name, build);
    Serializer::instance().reportMissingReferences();
    return built;
}

bool TemplateManager::buildEntries(const XmlNode& element, const std::string& name, GroupBuild& build)
{
    // Covers all entries, and nested groups open theirs inside it. As `budget` goes by the
    // outermost build, the limit and the record of built entities hold for the group as a whole.
    const auto building = Serializer::instance().building();
    for (const XmlNode& entry : element.children()) {
        if (entry.name() == "objectReference") {
            // An objectReference adds one item to the list even when it is left out, and the group
            // goes on. Only a groupReference that fails stops it.
            build.entities.push_back(isKnownThing(entry) && !isBuiltAgain(entry)
                                         ? instantiateEntity(entry.attribute("name"))
                                         : nullptr);
        } else if (entry.name() != "groupReference") {
            Serializer::instance().reportFault(
                entry,
                fmt::format("{} is left out: a group holds only objectReference and groupReference entries",
                            entry.name()));
        } else if (!buildNestedGroup(entry, name, build)) {
            return false;
        }
    }
    return true;
}

bool TemplateManager::buildNestedGroup(const XmlNode& entry, const std::string& parentName, GroupBuild& build)
{
    const std::string name = entry.attribute("name");
    if (const std::string why = whyNotNested(name, build); !why.empty()) {
        // The whole group fails without it, and the game would show none of its entities.
        Serializer::instance().reportFault(entry,
                                           fmt::format("the group {} cannot be built: {}", parentName, why));
        return false;
    }
    // Unlike `path`, this is not undone when the group ends. If a brings b and c, and both bring
    // d, the second d is refused although no loop exists.
    build.visited.insert(name);
    try {
        return buildGroup(name, build);
    } catch (const std::exception& error) {
        // The exception becomes false, which each enclosing group passes on, until
        // `instantiateGroup` destroys what was built.
        Logger::warn(this, "instantiateGroup",
                     "Failed to instantiate group '{}' from groupReference in '{}' due to: {}", name,
                     parentName, error.what());
        return false;
    }
}

// An empty answer means that the group may be built.
std::string TemplateManager::whyNotNested(const std::string& name, const GroupBuild& build) const
{
    if (!getXML(name, "group"))
        return fmt::format("no group is named {}", name);
    // Tested before `visited`, which holds the nested groups of the path too and would give the
    // less exact reason. With the path a, b, c and the name b, the message reads "b brings c
    // brings b".
    if (const auto first = std::ranges::find(build.path, name); first != build.path.end())
        return fmt::format("the group {} brings itself ({} brings {})", name,
                           fmt::join(first, build.path.end(), " brings "), name);
    // Its entities would be built twice.
    if (build.visited.contains(name))
        return fmt::format("the group {} is brought twice", name);
    return {};
}

// Walks the group and the groups it brings without building them, and tells the serializer of each
// XML entity they name.
void TemplateManager::noteLeftOut(const std::string& group) const
{
    // Keeps the walk finite, since the group may have failed for the very reason that it brings
    // itself.
    std::set<std::string> seen{group};
    for (std::vector<std::string> next{group}; !next.empty();) {
        const XmlNode element = getXML(next.back(), "group");
        next.pop_back();
        for (const XmlNode& entry : element.children()) {
            const std::string name = entry.attribute("name");
            if (entry.name() == "groupReference" && seen.insert(name).second)
                next.push_back(name);
            else if (entry.name() == "objectReference" && getXML(name, "entity"))
                Serializer::instance().noteLeftOut(name);
        }
    }
}

// Applies to entities only, as a template may be referred to again and again. It relies on the
// names that `buildEntity` records, so an entity built inside another one counts as well.
bool TemplateManager::isBuiltAgain(const XmlNode& entry)
{
    const std::string name = entry.attribute("name");
    if (!getXML(name, "entity") || !budget().entities.contains(name))
        return false;
    Serializer::instance().reportFault(
        entry, fmt::format("{0} is left out here: the entity {0} is built already, and a second of its name "
                           "would stand in its place",
                           name));
    return true;
}

void TemplateManager::registerEntityCallback(const std::string& name, EntityFactory factory)
{
    registerThing(name, {.entityCallback = std::move(factory)});
}

void TemplateManager::registerGroupCallback(const std::string& name, GroupFactory factory)
{
    registerThing(name, {.groupCallback = std::move(factory)});
}

// A missing name only brings a warning, and the erase then does nothing; for a group callback the
// same case throws.
void TemplateManager::unregisterEntityCallback(const std::string& name)
{
    if (!_things.contains(name))
        Logger::warn(this, "unregisterEntityCallback", "No such template '{}'!", name);
    else if (!findThing(name).entityCallback)
        throw Error(fmt::format("Thing '{}' is not an entity callback!", name));
    _things.erase(name);
}

// Both tests throw before the erase, so a description or entity callback of that name stays in
// place.
void TemplateManager::unregisterGroupCallback(const std::string& name)
{
    if (!_things.contains(name))
        throw Error(fmt::format("No such thing '{}'!", name));
    if (!findThing(name).groupCallback)
        throw Error(fmt::format("Thing '{}' is not a group callback!", name));
    _things.erase(name);
}

// Asks only whether the name is taken. One that belongs to a group passes here, and
// `instantiateEntity` then gives null for it.
bool TemplateManager::isKnownThing(const XmlNode& entry) const
{
    const std::string name = entry.attribute("name");
    if (_things.contains(name))
        return true;
    Serializer::instance().reportFault(
        entry, fmt::format("{} is left out: no entity or template is named so", name));
    return false;
}

// Gives a copy, so a callback can be run from it even if `_things` changes meanwhile. A missing
// name gives a reference without XML or callback, and callers test those fields.
TemplateManager::ThingReference TemplateManager::findThing(const std::string& name) const
{
    const auto found = _things.find(name);
    return found == _things.end() ? ThingReference() : found->second;
}

void TemplateManager::registerThing(const std::string& name, ThingReference thing)
{
    if (!thing.entityCallback && !thing.groupCallback)
        throw Error("Must pass a callback function!");
    // A name that is taken already throws here, while `addXML` only warns, and the earlier holder
    // stays in both cases.
    if (!_things.emplace(name, std::move(thing)).second)
        throw Error(fmt::format("Already have a thing registered under '{}'!", name));
}

// `key` is what is looked up and `name` is only for the message: for the key `CB_door` the error
// speaks of `door`. The factory is empty when the key is missing or belongs to a description.
EntityFactory TemplateManager::entityFactory(const std::string& key, const std::string& name) const
{
    const ThingReference thing = findThing(key);
    if (thing.groupCallback)
        throw Error(fmt::format("Thing '{}' is a group callback!", name));
    return thing.entityCallback;
}

// Runs inside the catch blocks, so the call stack it logs is that of the handler, not of the
// throw.
void TemplateManager::logFailure(const std::string& name, const std::exception& error) const
{
    Logger::error(this, "instantiateEntity", "Failed instantiating '{}' due to: {}\n{}", name, error.what(),
                  Logger::getCallStack());
}

} // namespace dve

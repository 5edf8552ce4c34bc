#include "engine/entity/PropertyResolver.h"

#include "engine/components/DataComponent.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"
#include "engine/serialization/Serializer.h"
#include "foundation/markup/XmlNode.h"

namespace dve {

namespace {

/// A step that fails with an error counts as missing.
Value stepInto(const Value& parent, Name name)
{
    Value member;
    try {
        if (parent.isObject())
            parent.object()->tryGetMember(name, member);
    } catch (const Error&) {
        return {};
    }
    return member;
}

/// Whether what the object has is known from its class alone: a dynamic object may gain members in play, and
/// an XML element's members are its children.
bool hasFixedMembers(const Value& value)
{
    const Object* object = value.object();
    return object && !object->objectClass().isDynamic() && !value.as<XmlObject>();
}

} // namespace

Value PropertyInfo::getValue() const
{
    Value value;
    if (propertyName && propertyParent.isObject() &&
        propertyParent.object()->tryGetMember(*propertyName, value))
        return value;
    return propertyParent.as<IEntityComponent>();
}

void PropertyInfo::setValue(const Value& value, PropertyReference& path) const
{
    Object* parent = propertyParent.object();
    if (parent && propertyName && parent->hasMember(*propertyName)) {
        parent->setMember(*propertyName, value);
        return;
    }
    // A path that a file gives is named once where it is written, as when it does not resolve.
    if (const XmlNode& place = path.place()) {
        if (Serializer::instance().isBuilding() || !path.noteFaultSaid())
            return;
        const auto* component = propertyParent.as<IEntityComponent>();
        const std::string holder =
            component ? fmt::format("the component {}", component->name()) : propertyParent.toString();
        Serializer::instance().reportRunFault(
            place, propertyName
                       ? fmt::format("nothing is set: the path {} leads nowhere, as {} has no member {}",
                                     path.property(), holder, *propertyName)
                       : fmt::format("nothing is set: the path {} ends at {}, not at a member of it",
                                     path.property(), holder));
        return;
    }
    Logger::warn(Reporter("com.dorvik.engine.entity::PropertyInfo"), "setValue",
                 "Setting property on parent object failed. Property [{}] not found on [{}]!",
                 propertyName.value_or("null"), propertyParent);
}

template <class... Args>
void PropertyResolver::warn(fmt::format_string<Args...> problem, Args&&... args) const
{
    if (!_warns)
        return;
    // A path that a file gives is read again and again: it is named once, in both builds, where it is
    // written, and not while what it names may still be on its way.
    if (const XmlNode& place = _reference.place()) {
        if (!Serializer::instance().isBuilding() && _reference.noteFaultSaid())
            Serializer::instance().reportRunFault(place, fmt::format(problem, std::forward<Args>(args)...));
        return;
    }
    if (!Logger::isDisabled())
        Logger::warn(&_entity, "findProperty", "[#{}] {}", _entity.name(),
                     fmt::format(problem, std::forward<Args>(args)...));
}

PropertyInfo PropertyResolver::reuseOrResolve()
{
    IEntityComponent* cached = _reference._cachedInfo.get();
    if (!cached || !cached->isRegistered() || DVE::IN_EDITOR ||
        (_reference._mark == '@' && cached->owner() != &_entity))
        return resolve();
    return {cached, _reference._cachedMember};
}

PropertyInfo PropertyResolver::resolve()
{
    if (_reference._property.empty())
        return {};
    const Profiler::Section section("Entity.findProperty");
    switch (_reference._mark) {
    case '@':
        return startAt(findOwnComponent());
    case '#':
        return startAt(findNamedComponent());
    case '!':
        if (const XmlNode component = findTemplateComponent())
            return walk(toValue(component), firstMember());
        return {};
    default:
        warn("Got a property path that doesn't start with !, #, or @. Started with '{}' for property '{}'",
             _reference._mark, _reference._property);
        return {};
    }
}

IEntityComponent* PropertyResolver::findOwnComponent()
{
    IEntityComponent* component = _entity.lookupComponentByName(part(0));
    _reference._cachedLookup = component != nullptr;
    if (component || isLeftOut(_entity.name().toName(), part(0)))
        return component;
    if (_wasCached && !DVE::IN_EDITOR)
        warn("Could not resolve component named '{}' for property '{}' with cached reference.{}", part(0),
             _reference._property, callStack(" "));
    else if (!_wasCached && !_entity.deferring())
        warn("Could not resolve component named '{}' for property '{}'", part(0), _reference._property);
    return nullptr;
}

IEntityComponent* PropertyResolver::findNamedComponent() const
{
    IDVObject* object = DVE::lookup(part(0));
    if (!object) {
        if (!isLeftOut(part(0)) && !isBetweenSpawns())
            warn("Could not resolve named object named '{}' for property '{}'", part(0),
                 _reference._property);
        return nullptr;
    }
    const IEntity* entity = _reference._parts.size() > 1 ? object->asEntity() : nullptr;
    IEntityComponent* component = entity ? entity->lookupComponentByName(part(1)) : nullptr;
    if (!component && !isLeftOut(part(0), part(1)))
        warn("Could not find component '{}' on named entity '{}' for property '{}'", part(1), object->name(),
             _reference._property);
    return component;
}

XmlNode PropertyResolver::findTemplateComponent() const
{
    const XmlNode description = DVE::templateManager().getXML(part(0).str(), "template", "entity");
    if (!description) {
        warn("Could not find XML named '{}' for property '{}'", part(0), _reference._property);
        return {};
    }
    for (const XmlNode& component : description.children())
        if (component.attribute("name") == part(1).str())
            return component;
    warn("Could not find component '{}' in XML template '{}' for property '{}'", part(1), part(0),
         _reference._property);
    return {};
}

PropertyInfo PropertyResolver::startAt(IEntityComponent* component)
{
    // A longer walk runs getters, which may drop the reference.
    const bool isReusable = _reference._reusable;
    PropertyInfo info = component ? walk(component, firstMember()) : PropertyInfo();
    if (isReusable) {
        _reference._cachedInfo = component;
        _reference._cachedMember = info.propertyName;
    }
    return info;
}

PropertyInfo PropertyResolver::walk(Value current, std::size_t first) const
{
    // A getter on the way may run rules that drop the reference or the entity.
    const Ref<PropertyReference> keepReference = &_reference;
    const Ref<IEntity> keepEntity = &_entity;
    const std::vector<Name>& parts = _reference._parts;

    for (std::size_t index = first; index + 1 < parts.size(); ++index) {
        current = stepInto(current, parts[index]);
        if (current.isNone()) {
            warn("Could not resolve property '{}' for property reference '{}'{}", part(index),
                 _reference._property, _wasCached && _warns ? " with cached reference" + callStack() : "");
            return {};
        }
    }
    return {std::move(current), first < parts.size() ? std::optional(parts.back()) : std::nullopt};
}

std::string PropertyResolver::fault(PathUse use) const
{
    const bool compared = use == PathUse::Compared;
    const std::vector<Name>& parts = _reference._parts;
    Value current;
    // What the walk has come to is said only in a fault, and so only made into a text for one.
    std::size_t lastStep = parts.size();
    const auto reached = [&] {
        if (lastStep < parts.size())
            return fmt::format("the member {}", parts[lastStep]);
        return _reference._mark == '@' ? fmt::format("the component {}", part(0))
                                       : fmt::format("the component {} of {}", part(1), part(0));
    };
    switch (_reference._mark) {
    case '@':
        current = _entity.lookupComponentByName(part(0));
        if (current.isNone())
            return !compared || isLeftOut(_entity.name().toName(), part(0))
                       ? ""
                       : fmt::format("its entity has no component {}", part(0));
        break;
    case '#': {
        IDVObject* object = DVE::lookup(part(0));
        const IEntity* entity = object ? object->asEntity() : nullptr;
        // In play, another entity of the name may be spawned, and the name may pass to it.
        if (!entity && !compared)
            return {};
        if (!object)
            return isLeftOut(part(0)) ? "" : spawnFault();
        if (!entity)
            return fmt::format("{} is no entity", part(0));
        if (parts.size() < 2)
            return "it names no component";
        current = entity->lookupComponentByName(part(1));
        if (current.isNone())
            return !compared || isLeftOut(part(0), part(1))
                       ? ""
                       : fmt::format("{} has no component {}", part(0), part(1));
        break;
    }
    case '!':
        // A template's XML, which a write through such a path may extend.
        return {};
    default:
        return "it does not start with @, # or !";
    }
    // In play, only what a class of fixed members lacks is sure to stay missing: a step that holds no object
    // now may hold one later.
    const auto lacks = [&](const Value& holder, Name member) {
        return !(holder.isObject() && holder.object()->hasMember(member)) &&
               (compared || hasFixedMembers(holder));
    };
    for (std::size_t index = firstMember(); index + 1 < parts.size(); ++index) {
        const Value next = stepInto(current, parts[index]);
        if (next.isNone())
            return compared || lacks(current, parts[index])
                       ? fmt::format("{} has no member {}", reached(), parts[index])
                       : "";
        current = next;
        lastStep = index;
    }
    if (firstMember() < parts.size() && lacks(current, parts.back()))
        return fmt::format("{} has no member {}", reached(), parts.back());
    return {};
}

bool PropertyResolver::isBetweenSpawns() const
{
    // Only where there is still something to say: a read in every tick must not search the templates.
    const bool isSaid = _reference.place() ? _reference._faultSaid : Logger::isDisabled();
    if (!_warns || isSaid || DVE::templateManager().spawnsKnownAs(part(0).str()).empty())
        return false;
    // Between the spawns of a template, none of them is there to be read, and that is never a fault.
    if (_reference.place())
        _reference.noteFaultSaid();
    return true;
}

std::string PropertyResolver::spawnFault() const
{
    // An entity that play spawns is known by its template's name or alias, and has the components that its
    // description gives; what they hold is play's.
    const TemplateManager& templates = DVE::templateManager();
    const std::vector<XmlNode> spawns = templates.spawnsKnownAs(part(0).str());
    if (spawns.empty())
        return fmt::format("no entity or template is named {}", part(0));
    if (_reference._parts.size() < 2)
        return "it names no component";
    if (std::ranges::any_of(
            spawns, [&](const XmlNode& spawn) { return templates.buildsComponent(spawn, part(1).str()); }))
        return {};
    return fmt::format("what the template {} spawns has no component {}", spawns.front().attribute("name"),
                       part(1));
}

const Class* PropertyResolver::knownType()
{
    const PropertyInfo end = resolve();
    if (!end || !end.propertyName)
        return nullptr;
    if (end.propertyParent.as<DataComponent>())
        return Class::of(end.getValue());
    const Member* member = hasFixedMembers(end.propertyParent)
                               ? end.propertyParent.object()->objectClass().findMember(*end.propertyName)
                               : nullptr;
    return member && member->type && !member->isMethod() ? &member->type() : nullptr;
}

bool PropertyResolver::isLeftOut(Name entity, Name component)
{
    return Serializer::instance().isLeftOut(entity.str(), component.str());
}

std::string PropertyResolver::callStack(std::string_view before) const
{
    // Where a file gives the path, its place says more.
    return _reference.place() ? "" : std::string(before) + Logger::getCallStack();
}

Name PropertyResolver::part(std::size_t index) const
{
    return index < _reference._parts.size() ? _reference._parts[index] : Name("null");
}

} // namespace dve

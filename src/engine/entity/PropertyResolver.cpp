#include "engine/entity/PropertyResolver.h"

#include "engine/core/levels/TemplateManager.h"
#include "engine/debug/Logger.h"
#include "engine/debug/Profiler.h"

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

} // namespace

Value PropertyInfo::getValue() const
{
    Value value;
    if (propertyName && propertyParent.isObject() &&
        propertyParent.object()->tryGetMember(*propertyName, value))
        return value;
    return propertyParent.as<IEntityComponent>();
}

void PropertyInfo::setValue(const Value& value) const
{
    Object* parent = propertyParent.object();
    if (parent && propertyName && parent->hasMember(*propertyName))
        parent->setMember(*propertyName, value);
    else
        Logger::warn(Reporter("com.dorvik.engine.entity::PropertyInfo"), "setValue",
                     "Setting property on parent object failed. Property [{}] not found on [{}]!",
                     propertyName.value_or("null"), propertyParent);
}

template <class... Args>
void PropertyResolver::warn(fmt::format_string<Args...> problem, Args&&... args) const
{
    if (_warns && !Logger::isDisabled())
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
    if (component)
        return component;
    if (_wasCached && !DVE::IN_EDITOR)
        warn("Could not resolve component named '{}' for property '{}' with cached reference. {}", part(0),
             _reference._property, Logger::getCallStack());
    else if (!_wasCached && !_entity.deferring())
        warn("Could not resolve component named '{}' for property '{}'", part(0), _reference._property);
    return nullptr;
}

IEntityComponent* PropertyResolver::findNamedComponent() const
{
    IDVObject* object = DVE::lookup(part(0));
    if (!object) {
        warn("Could not resolve named object named '{}' for property '{}'", part(0), _reference._property);
        return nullptr;
    }
    const IEntity* entity = _reference._parts.size() > 1 ? object->asEntity() : nullptr;
    IEntityComponent* component = entity ? entity->lookupComponentByName(part(1)) : nullptr;
    if (!component)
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
                 _reference._property,
                 _wasCached && _warns ? " with cached reference" + Logger::getCallStack() : "");
            return {};
        }
    }
    return {std::move(current), first < parts.size() ? std::optional(parts.back()) : std::nullopt};
}

Name PropertyResolver::part(std::size_t index) const
{
    return index < _reference._parts.size() ? _reference._parts[index] : Name("null");
}

} // namespace dve

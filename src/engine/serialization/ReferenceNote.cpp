/*
 * Keeps a field whose element refers to an entity or component, and fills it once the target can
 * be found. A failed tryResolve changes nothing, so it can be called again as more entities
 * appear. reportMissing logs the failure at most once, and a success after that is logged too.
 * Both do nothing once the note is settled.
 */
#include "engine/serialization/ReferenceNote.h"

#include "engine/DVE.h"
#include "engine/core/levels/TemplateManager.h"
#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"

namespace dve {

void ReferenceNote::describe(ClassBuilder<ReferenceNote>& type)
{
    type.named("com.dorvik.engine.serialization.ReferenceNote");
}

// An attribute that is present but empty counts as absent.
bool ReferenceNote::isReference(const XmlNode& element)
{
    constexpr std::array attributes = {"nameReference", "componentReference", "entityName", "componentName",
                                       "objectReference"};
    return std::ranges::any_of(attributes,
                               [&](const char* name) { return !element.attribute(name).empty(); });
}

// The entity may be gone by the time the note is resolved. _hadEntity tells that case from a note
// that never had one, which can still be resolved.
ReferenceNote::ReferenceNote(FieldTarget field, IEntity* currentEntity)
    : _field(std::move(field)), _nameReference(_field.element.attribute("nameReference")),
      _componentReference(_field.element.attribute("componentReference")),
      _componentName(_field.element.attribute("componentName")),
      _objectReference(_field.element.attribute("objectReference")), _currentEntity(currentEntity),
      _hadEntity(currentEntity != nullptr)
{
    // entityName is a second spelling of componentReference and counts only when that one is
    // empty.
    if (_componentReference.empty())
        _componentReference = _field.element.attribute("entityName");
}

void ReferenceNote::tryResolve()
{
    const std::optional<Value> target = isSettled() ? std::nullopt : findTarget();
    if (!target)
        return;
    // Set before storing, so a setter that leads back here finds the note settled. A value that
    // the field refuses also counts as resolved, since store reports the refusal and returns
    // normally.
    _resolved = true;
    _field.store(*target);
    // The item has just gone into the list, so the list is now assigned to its own field again
    // with the item in place.
    if (_listCopy)
        _listField.store(_listCopy);
    if (_reportedMissing)
        reportSuccess();
}

bool ReferenceNote::isSettled() const
{
    return _resolved || !_field.owner || (_hadEntity && (!_currentEntity || _currentEntity->destroyed()));
}

// Applies only when this note fills an item of that very list; for another owner the call has no
// effect.
void ReferenceNote::writeThrough(const Ref<Vector>& copy, const FieldTarget& listField)
{
    if (_field.owner != copy.object())
        return;
    _listCopy = copy;
    _listField = listField;
}

// The first attribute that is filled in decides, in the order below. With componentReference
// "door" and componentName "Lock", the entity door is looked up first, then its component Lock. An
// object reference is instantiated, and its result skips the test for none at the end.
std::optional<Value> ReferenceNote::findTarget() const
{
    Value target;
    if (!_nameReference.empty())
        target = DVE::lookup(_nameReference);
    else if (!_componentReference.empty())
        target = findComponentOf(DVE::lookupEntity(_componentReference));
    else if (!_componentName.empty())
        target = findComponentOf(_currentEntity.get());
    else
        return DVE::templateManager().instantiateEntity(_objectReference);
    // Nothing found becomes an empty optional, which tells tryResolve to leave the field alone and
    // the note open.
    return target.isNone() ? std::nullopt : std::optional(target);
}

IEntityComponent* ReferenceNote::findComponentOf(const IEntity* entity) const
{
    if (!entity)
        return nullptr;
    if (!_componentName.empty())
        return entity->lookupComponentByName(_componentName);
    // Without a component name, the declared type of the field selects the component. A dynamic
    // member or a list item has no declaration, so nothing can be found for it this way.
    const Member* declaration = _field.declaration();
    return declaration ? entity->lookupComponentByType(declaration->type()) : nullptr;
}

std::string ReferenceNote::prefix() const
{
    return fmt::format("{}[{}] on entity '{}' - ", Value(_field.owner.lock()), _field.name,
                       _currentEntity ? _currentEntity->name().str() : "");
}

void ReferenceNote::reportMissing()
{
    // The order matters: a settled note is not marked as reported, whereas one whose target was
    // left out is marked although nothing is logged, so its later success is still announced.
    if (isSettled() || std::exchange(_reportedMissing, true) || targetIsLeftOut())
        return;
    Serializer::instance().reportFieldFault(
        _field.owner.get(), _field.element,
        fmt::format("the field {} is left out: {}", _field.name, whyMissing()));
}

std::string ReferenceNote::whyMissing() const
{
    if (!_nameReference.empty())
        return fmt::format("no entity is named {}", _nameReference);
    // The entity is looked up again to tell a missing entity from an existing one that lacks the
    // component.
    if (!_componentReference.empty() && !DVE::lookupEntity(_componentReference))
        return fmt::format("no entity is named {}", _componentReference);
    const std::string holder = _componentReference.empty() ? "its entity" : _componentReference.str();
    if (!_componentName.empty())
        return fmt::format("{} has no component named {}", holder, _componentName);
    const Member* declaration = _field.declaration();
    return fmt::format("{} has no component of the type {}", holder,
                       declaration ? declaration->type().dottedName() : "that the field takes");
}

// Asks about the same names, in the same order, as the lookup does, so that one fault in a file
// does not bring a second message for each reference to it.
bool ReferenceNote::targetIsLeftOut() const
{
    // Its fault has been said where it lies.
    const Serializer& serializer = Serializer::instance();
    if (!_nameReference.empty())
        return serializer.isLeftOut(_nameReference.str());
    if (!_componentReference.empty())
        return serializer.isLeftOut(_componentReference.str(), _componentName.str());
    return _currentEntity && serializer.isLeftOut(_currentEntity->name().str(), _componentName.str());
}

void ReferenceNote::reportSuccess() const
{
    // Each phrase leaves its quotation mark open; the format string below closes it.
    const std::string success =
        !_nameReference.empty()        ? "resolve reference to named entity '" + _nameReference.str()
        : !_componentReference.empty() ? "find named entity '" + _componentReference.str()
                                       : "find component on same entity named '" + _componentName.str();
    Logger::warn(this, "reportSuccess", "{} After failure, was able to {}'", prefix(), success);
}

} // namespace dve

/*
 * Reads a source value, converts it to a chosen type, writes it to a property of the entity and
 * reads the property back as the result. execute runs these steps through sourceValue, write and
 * readBack, and asks between them whether the action has been destroyed meanwhile. Apart from a
 * ReportedError, a failed write is reported or logged inside write and does not stop the read, so
 * the result is then what the property already holds.
 */
#include "triggers/actions/properties/PropertySetter.h"

#include "engine/debug/Logger.h"
#include "engine/serialization/Serializer.h"

namespace dve {

void PropertySetter::describe(ClassBuilder<PropertySetter>& type)
{
    type.named("com.dorvik.triggers.actions.PropertySetter")
        .extends<BaseAction>()
        .field("property", &PropertySetter::property)
        .typeHint("com.dorvik.engine.entity.PropertyReference")
        .field("source", &PropertySetter::source)
        .keepsPlace(&PropertySetter::_sourcePlace)
        .field("passReferences", &PropertySetter::passReferences)
        .field("propertyType", &PropertySetter::propertyType)
        .oneOf({PROPERTYTYPES_INT.str(), PROPERTYTYPES_NUMBER.str(), PROPERTYTYPES_UINT.str(),
                PROPERTYTYPES_COLOR.str(), PROPERTYTYPES_STRING.str(), PROPERTYTYPES_POINT.str(),
                PROPERTYTYPES_PROPERTYREF.str(), PROPERTYTYPES_EXPRESSIONREF.str()});
}

Value PropertySetter::execute()
{
    const Ref<IEntity> target = entity();
    if (!target)
        return {};
    const Value value = sourceValue(*target);
    // Both the read and the write can start rules that destroy the entity.
    if (!isDestroyed())
        write(*target, value);
    return isDestroyed() ? Value() : readBack(*target);
}

void PropertySetter::setOwner(ITriggerComponent* owner)
{
    BaseAction::setOwner(owner);
    // A rule gives its actions their owner before each run: what is done once stays out of that call.
    if (!_pathChecked)
        checkTarget();
}

void PropertySetter::checkTarget()
{
    if (const Ref<IEntity> target = entity()) {
        // The flag goes up before checkPath runs, so one check is made even if it ends in an
        // error; without an entity it stays down and the next owner tries again.
        _pathChecked = true;
        Serializer::instance().checkPath(*target, property, Name("the setter sets nothing"), PathUse::InPlay);
    }
}

void PropertySetter::destroy()
{
    if (auto* expression = source.as<ExpressionReference>())
        expression->destroy();
    source = nullptr;
    property = nullptr;
    BaseAction::destroy();
}

Value PropertySetter::sourceValue(IEntity& target) const
{
    // An expression is evaluated whatever passReferences says; the flag decides only about paths.
    if (auto* expression = source.as<ExpressionReference>())
        return getExpressionValue(expression);
    if (auto* path = passReferences ? source.as<PropertyReference>() : nullptr)
        return target.getProperty(path);
    return source;
}

Value PropertySetter::converted(Value value) const
{
    // The type starts as int, so a setter that names no type writes whole numbers: a source of 2.7
    // loses its fraction here.
    if (propertyType == PROPERTYTYPES_INT)
        return value.toInt32();
    if (propertyType == PROPERTYTYPES_NUMBER)
        return value.toNumber();
    // Color is handled like uint, so the result lies between 0 and 4294967295.
    if (propertyType == PROPERTYTYPES_UINT || propertyType == PROPERTYTYPES_COLOR)
        return value.toUint32();
    // A source that is text already skips the conversion and reaches the last return unchanged, as
    // do the types that none of these tests names.
    if (propertyType == PROPERTYTYPES_STRING && !value.isText())
        return value.toString();
    return value;
}

void PropertySetter::write(IEntity& target, const Value& value) const
{
    // The name is taken before the write, because the write can start rules that destroy the
    // entity, and the owner may be gone when the error is logged.
    const Text componentName = owner() ? owner()->component().name() : Text();
    try {
        // A missing property is raised as an error so that it takes the same way to a report as a
        // refused write.
        if (!property)
            throw ReferenceError("There is no property to set.");
        target.setProperty(property, converted(value));
    } catch (const ReportedError&) {
        // A rule that the write set off has failed, and said where.
        throw;
    } catch (const Error& error) {
        // What a file wrote, its author must learn in both builds, and where.
        if (const XmlNode place = _sourcePlace ? _sourcePlace : property ? property->place() : XmlNode())
            Serializer::instance().reportRunFault(place,
                                                  fmt::format("the setter sets nothing: {}", error.what()));
        else
            Logger::error(this, "execute", "PropertySetter on component [{}] and entity ({}) Failed: {}",
                          componentName, target.name(), error.what());
    }
}

Value PropertySetter::readBack(IEntity& target) const
{
    try {
        // Only a ReferenceError counts as a property that cannot be read; another kind of error
        // goes on to the caller of execute.
        return target.getProperty(property);
    } catch (const ReferenceError&) {
        // A write-only property has taken its value all the same.
        return {};
    }
}

} // namespace dve

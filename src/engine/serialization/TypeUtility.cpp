/*
 * Looks up classes, fields and annotations by name and makes instances for the serializer. Names
 * go to the ClassRegistry, while Makers adds instantiator functions and extra names for classes,
 * both filled by registration and read by instantiate and isKnown. Questions about a field go
 * through findField, so methods are left out of the answers.
 */
#include "engine/serialization/TypeUtility.h"

#include "engine/debug/Logger.h"
#include "foundation/Runtime.h"

namespace dve {

namespace {

// The keys are the names exactly as registered, with no change between dotted and run-time form.
// The classes are bare pointers and must outlive the map.
struct Makers {
    static Makers& instance() { return Runtime::get<Makers>(); }

    std::unordered_map<std::string, TypeUtility::Instantiator> instantiators;
    std::unordered_map<std::string, const Class*> classes;
};

} // namespace

const Member* TypeUtility::findField(const Object& object, Name field)
{
    const Member* member = object.objectClass().findMember(field);
    return member && !member->isMethod() ? member : nullptr;
}

std::string TypeUtility::getObjectClassName(const Value& value)
{
    const Class* type = getClass(value);
    return type ? type->name() : "null";
}

const Class& TypeUtility::getClassFromName(std::string_view name)
{
    const Class* type = getClassDescription(name);
    if (!type)
        throw ReferenceError(fmt::format("The class {} is not defined.", name));
    return *type;
}

const Class* TypeUtility::getClass(const Value& value)
{
    const Class* type = value.as<Class>();
    return type ? type : Class::of(value);
}

Value TypeUtility::instantiate(const std::string& name, bool suppressErrors)
{
    const Makers& makers = Makers::instance();
    const auto instantiator = makers.instantiators.find(name);
    // A registered function comes before the class lookup, except for "String" and "Class". It is
    // called outside the try block, so its errors reach the caller.
    if (instantiator != makers.instantiators.end() && name != "String" && name != "Class")
        return instantiator->second();

    const auto registered = suppressErrors ? makers.classes.end() : makers.classes.find(name);
    try {
        // The registry wins when it knows the name as well; the extra name counts only where the
        // registry has none.
        const bool onlyRegistered = registered != makers.classes.end() && !getClassDescription(name);
        // getClassFromName throws for an unknown name, and the catch below turns that into null,
        // as it does an Error from construct.
        return (onlyRegistered ? *registered->second : getClassFromName(name)).construct();
    } catch (const Error& error) {
        if (!suppressErrors) {
            Logger::warn(nullptr, "Instantiate", "Failed to instantiate {} due to {}", name, error.what());
            Logger::warn(nullptr, "Instantiate",
                         "Is {0} part of the build? Make sure to call DVE.registerType({0}) somewhere in "
                         "your project.",
                         name);
        }
        return nullptr;
    }
}

bool TypeUtility::isKnown(const std::string& name)
{
    const Makers& makers = Makers::instance();
    return makers.instantiators.contains(name) || makers.classes.contains(name) || getClassDescription(name);
}

void TypeUtility::registerInstantiator(const std::string& name, Instantiator instantiator)
{
    // insert_or_assign gives false when the name was taken. By the time of the warning the new
    // function is already in place.
    if (!Makers::instance().instantiators.insert_or_assign(name, std::move(instantiator)).second)
        Logger::warn(Reporter("TypeUtility"), "RegisterInstantiator",
                     "An instantiator for {} has already been registered. It will be replaced.", name);
}

void TypeUtility::addClass(const std::string& name, const Class& type)
{
    Runtime::get<ClassRegistry>().add(type);
    Makers::instance().classes[name] = &type;
}

Text TypeUtility::getFieldType(const Object& object, Name field)
{
    const Member* member = findField(object, field);
    return member ? Text(member->type().name()) : Text();
}

bool TypeUtility::isDynamic(const Value& value)
{
    if (const Class* type = value.as<Class>()) {
        Logger::error(*type, "isDynamic", "The object is a Class type, which is always dynamic");
        return true;
    }
    return value.isObject() && value.object()->objectClass().isDynamic();
}

// The annotation wins and must have at least one argument, as the first one is read unchecked.
// Otherwise the present value decides. On a dynamic object, a non-object value that converts to a
// number gives "int" and the rest give "dynamic". Elsewhere the hint is the value's class name,
// with none for a string, an integer or a missing value.
Text TypeUtility::getTypeHint(Object& object, Name field)
{
    const Member* member = findField(object, field);
    if (const Annotation* hint = member ? member->annotations.find("TypeHint") : nullptr)
        return hint->arguments.front().second;

    Value current;
    // A property that cannot be read is not asked for its value, so current stays empty. An
    // undeclared name is still tried, as a dynamic object may hold it.
    if (!member || member->isReadable())
        object.tryGetMember(field, current);
    if (object.objectClass().isDynamic())
        return !current.isObject() && !std::isnan(current.toNumber()) ? "int" : "dynamic";
    const Class* type = Class::of(current);
    return !type || type == &Class::string() || type == &Class::integer() ? Text() : Text(type->name());
}

const Annotation* TypeUtility::getEditorData(const Object& object, Name field)
{
    const Member* member = findField(object, field);
    return member ? member->annotations.find("EditorData") : nullptr;
}

const Class* TypeUtility::getClassDescription(std::string_view name)
{
    return Runtime::get<ClassRegistry>().find(name);
}

} // namespace dve

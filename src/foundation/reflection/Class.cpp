/*
 * Holds the runtime descriptions of types: it creates them, finds the one for a value, tests
 * kinship between them and makes instances. A ClassBuilderBase fills in a description while it is
 * being built; after that it is only read. Kinship is decided by address, so each type needs
 * exactly one description, which the primitive types keep in function-local statics.
 */
#include "foundation/reflection/Class.h"

#include "foundation/Lists.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

// Constructing a "Class" from data yields the description of Class itself, not a new one.
void Class::describe(ClassBuilder<Class>& type)
{
    type.named("Class").constructor([] { return &classOf<Class>(); });
}

const Class& Class::objectClass() const
{
    return classOf<Class>();
}

Class& Class::create(std::string_view dottedName, InstanceTest isInstance)
{
    // Never freed: a description is immutable, and static code in any file may point at it.
    Class& made = *new Class(isInstance);
    made.setName(dottedName);
    return made;
}

const Class& Class::primitive(std::string_view name, InstanceTest isInstance, Value (*convert)(const Value&),
                              Value initial)
{
    Class& made = create(name, isInstance);
    made._final = true;
    // Without arguments the result is the initial value, such as 0 for "int"; otherwise the first
    // argument is converted and further ones are ignored. The lambda copies what it captures
    // because it outlives this call.
    made._construct = [=](Arguments arguments) {
        return arguments.empty() ? initial : convert(arguments[0]);
    };
    return made;
}

// Made with create and not primitive, so it has no constructor, and construct() throws for it.
const Class& Class::any()
{
    static const Class& type = create("*", [](const Value& value) { return !value.isNone(); });
    return type;
}

const Class& Class::string()
{
    static const Class& type = primitive(
        "String", [](const Value& value) { return value.isText(); },
        [](const Value& value) { return Value(value.toString()); }, "");
    return type;
}

const Class& Class::integer()
{
    static const Class& type = primitive(
        "int", [](const Value& value) { return value.isNumber() && isInt32(value.number()); },
        [](const Value& value) { return Value(value.toInt32()); }, 0);
    return type;
}

const Class& Class::unsignedInteger()
{
    // The number must come through the conversion unchanged: 2.5 and -1 do not, as a uint holds
    // neither fraction nor sign.
    static const Class& type = primitive(
        "uint", [](const Value& value) { return value.isNumber() && value.toUint32() == value.number(); },
        [](const Value& value) { return Value(value.toUint32()); }, 0);
    return type;
}

const Class& Class::number()
{
    static const Class& type = primitive(
        "Number", [](const Value& value) { return value.isNumber(); },
        [](const Value& value) { return Value(value.toNumber()); }, 0);
    return type;
}

const Class& Class::boolean()
{
    static const Class& type = primitive(
        "Boolean", [](const Value& value) { return value.isBoolean(); },
        [](const Value& value) { return Value(value.toBoolean()); }, false);
    return type;
}

// Never answers "uint": 3 is an "int", while 2.5 and 3000000000 are a "Number".
const Class* Class::of(const Value& value)
{
    if (value.isObject())
        return &value.object()->objectClass();
    if (value.isNumber())
        return isInt32(value.number()) ? &integer() : &number();
    if (value.isText())
        return &string();
    return value.isBoolean() ? &boolean() : nullptr;
}

// Only the last dot changes: "a.b.C" gets the name "a.b::C". A name without a dot is the same in
// both forms.
void Class::setName(std::string_view dottedName)
{
    _name = _dottedName = dottedName;
    if (const std::size_t lastDot = _name.rfind('.'); lastDot != std::string::npos)
        _name.replace(lastDot, 1, "::");
}

std::string_view Class::shortName() const
{
    // Without a dot, rfind gives npos, and adding 1 wraps to 0, so the whole name is returned.
    return std::string_view(_dottedName).substr(_dottedName.rfind('.') + 1);
}

bool Class::isA(const Class& other) const
{
    for (const Class* type = this; type; type = type->_base)
        if (type == &other)
            return true;
    // Every type counts as an Object, primitives and interfaces included. Searching this class's
    // own list is enough, because setBase copies the base's interfaces into it.
    return &other == &classOf<Object>() || containsItem(_interfaces, &other);
}

Value Class::construct(Arguments arguments) const
{
    if (!_construct)
        throw TypeError(fmt::format("{} cannot be instantiated.", _dottedName));
    return _construct(arguments);
}

std::string Class::toString() const
{
    return fmt::format("[class {}]", shortName());
}

bool Class::hasMember(Name name) const
{
    return _staticMembers.find(name) != nullptr;
}

bool Class::tryGetMember(Name name, Value& result)
{
    const Member* member = _staticMembers.find(name);
    if (member)
        result = member->get(*this);
    return member != nullptr;
}

void Class::setMember(Name name, const Value&)
{
    throw ReferenceError(fmt::format("Cannot write property {} on the class {}.", name, _dottedName));
}

// Replacing in place keeps the positions in the index valid: redefining b in a, b leaves it at 1,
// and a new c gets 2. The returned reference holds only until the next add, which may move the
// list.
Member& Class::Members::add(Member member)
{
    if (const std::uint32_t position = index.find(member.name); position != NameIndex::absent)
        return list[position] = std::move(member);
    index.set(member.name, static_cast<std::uint32_t>(list.size()));
    return list.emplace_back(std::move(member));
}

// Overwrites the interfaces and members, so it must come before the class adds its own. Static
// members, annotations, the constructor and the dynamic flag are not inherited here.
void ClassBuilderBase::setBase(const Class& base)
{
    _class._base = &base;
    _class._interfaces = base._interfaces;
    _class._members = base._members;
}

void ClassBuilderBase::setConstructor(std::function<Value(Arguments)> construct)
{
    _class._construct = std::move(construct);
}

// Applies to the member added last, static or not, and to the class itself before the first one.
// Annotations of the class must therefore come before its members.
void ClassBuilderBase::annotate(std::string_view annotation, std::string_view key, std::string_view value)
{
    _annotated->add(annotation, std::string(key), std::string(value));
}

void detail::throwArgumentCount(Name function, std::size_t expected, std::size_t given)
{
    throw ArgumentCountError(
        fmt::format("Argument count mismatch on {}. Expected {}, got {}.", function, expected, given));
}

void detail::throwCoercion(const Value& value, const Class& wanted)
{
    throw TypeError(
        fmt::format("Type Coercion failed: cannot convert {} to {}.", value, wanted.dottedName()));
}

} // namespace dve

#pragma once

#include "foundation/values/Value.h"

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace dve {

class XmlNode;

/// Names a class without describing it yet, so that classes can mention each other.
using ClassGetter = const Class& (*)();

/// A note on a class or member for the serializer and the editor: `TypeHint`, `EditorData` or `OneOf`.
struct Annotation {
    std::string name;
    std::vector<std::pair<std::string, std::string>> arguments;

    /// The value under that key, or null.
    const std::string* argument(std::string_view key) const;
};

/// The annotations of one class or member.
struct Annotations {
    std::vector<Annotation> all;

    const Annotation* find(std::string_view name) const;
    void add(std::string_view name, std::string key, std::string value);
};

/// One field, property or method of a class, as data reaches it by name.
struct Member {
    enum class Kind { Field, Property, Method };

    /// A method comes back as a function bound to the object.
    Value get(Object& object) const { return read ? read(object) : getWithoutReader(object); }
    /// Converts the value to the declared type and stores it. A refusal throws.
    void set(Object& object, const Value& value) const;

    bool isMethod() const { return kind == Kind::Method; }
    bool isReadable() const { return static_cast<bool>(read); }
    bool isWritable() const { return static_cast<bool>(write); }

    Name name;
    Kind kind = Kind::Field;
    /// The declared type; for a method, that of its result.
    ClassGetter type = nullptr;
    /// The declared type of a list's items, or null.
    ClassGetter itemType = nullptr;
    Annotations annotations;

    std::function<Value(Object&)> read;
    std::function<void(Object&, const Value&)> write;
    /// Keeps the element that a file wrote the member in, or null where the object needs no such note.
    std::function<void(Object&, const XmlNode&)> keepPlace;

    /// Calls a method, converting the arguments. A wrong number of them is an `ArgumentCountError`.
    std::function<Value(Object&, Arguments)> invoke;
    std::vector<ClassGetter> parameters;
    std::size_t requiredParameters = 0;

private:
    Value getWithoutReader(Object& object) const;
};

} // namespace dve

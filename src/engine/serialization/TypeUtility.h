#pragma once

#include "foundation/reflection/ClassRegistry.h"

namespace dve {

/// Turns names into classes and instances, and answers the serializer's questions about fields. Every name
/// may be in its dotted or its run-time form.
struct TypeUtility {
    using Instantiator = std::function<Value()>;

    /// The run-time form; "null" for null and undefined.
    static std::string getObjectClassName(const Value& value);
    /// A name that names no class is a `ReferenceError`.
    static const Class& getClassFromName(std::string_view name);
    /// A class stands for itself, and none gives null.
    static const Class* getClass(const Value& value);

    /// A new instance; null, with two warnings unless they are suppressed, when none can be made.
    static Value instantiate(const std::string& name, bool suppressErrors = false);
    /// Whether `instantiate` knows the name, whether or not it can make an instance of it.
    static bool isKnown(const std::string& name);
    /// Makes the function the maker of exactly that name.
    static void registerInstantiator(const std::string& name, Instantiator instantiator);
    /// Makes the class findable under its own name, and lets `instantiate` make it under the given one.
    static void addClass(const std::string& name, const Class& type);

    /// A declared field or property; null for a method or a name that the class does not declare.
    static const Member* findField(const Object& object, Name field);
    /// The declared type of a field or property in the run-time form, "*" if it is untyped; else none.
    static Text getFieldType(const Object& object, Name field);
    static bool isDynamic(const Value& value);
    /// The field's `TypeHint`; without one, a hint drawn from its present value, or none if it needs none.
    static Text getTypeHint(Object& object, Name field);
    static const Annotation* getEditorData(const Object& object, Name field);

    static const Class& getTypeDescription(const Object& object) { return object.objectClass(); }
    /// Null when no class has that name.
    static const Class* getClassDescription(std::string_view name);
};

} // namespace dve

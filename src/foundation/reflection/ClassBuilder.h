#pragma once

#include "foundation/reflection/Invocation.h"

namespace dve {

/// What `describe` of a class writes its description with.
///
/// Getters, setters and methods are member functions, or lambdas that take the object first. An annotation
/// goes to the member described last, or to the class while there is none.
template <class T>
class ClassBuilder : ClassBuilderBase {
public:
    explicit ClassBuilder(Class& described) : ClassBuilderBase(described) {}

    /// The qualified name in its dotted form.
    ClassBuilder& named(std::string_view dottedName)
    {
        setName(dottedName);
        return *this;
    }

    /// Inherits the members and interfaces of `Base`, so it comes before the class's own.
    template <class Base>
    ClassBuilder& extends()
    {
        static_assert(std::is_base_of_v<Base, T>);
        setBase(classOf<Base>());
        return *this;
    }

    template <class... Interfaces>
    ClassBuilder& implements()
    {
        static_assert((std::is_base_of_v<Interfaces, T> && ...));
        (addInterface(classOf<Interfaces>()), ...);
        return *this;
    }

    /// For a class that has `dynamicMembers()`.
    ClassBuilder& dynamic()
    {
        setDynamic();
        return *this;
    }

    /// How data makes an instance, where the constructor without arguments does not serve.
    template <class Maker>
    ClassBuilder& constructor(Maker maker, std::vector<Value> defaults = {})
    {
        setConstructor(detail::adaptFunction("constructor", maker, std::move(defaults)));
        return *this;
    }

    template <class Field, class Owner>
    ClassBuilder& field(Name name, Field Owner::*pointer)
    {
        static_assert(!std::is_same_v<Field, Point> && !std::is_same_v<Field, Rectangle>,
                      "A path must reach into a field: make it Live<>, or describe it as a property.");
        Member member = typed<Field>(name, Member::Kind::Field);
        member.read = [pointer](Object& object) { return toValue(self(object).*pointer); };
        member.write = [pointer](Object& object, const Value& value) {
            self(object).*pointer = fromValue<Field>(value);
        };
        addMember(std::move(member));
        return *this;
    }

    /// A read-only property.
    template <class Getter>
    ClassBuilder& property(Name name, Getter getter)
    {
        addMember(readable(name, getter));
        return *this;
    }

    template <class Getter, class Setter>
    ClassBuilder& property(Name name, Getter getter, Setter setter)
    {
        Member member = readable(name, getter);
        setWriter(member, setter, detail::methodParameters<Setter>());
        addMember(std::move(member));
        return *this;
    }

    template <class Setter>
    ClassBuilder& writeOnlyProperty(Name name, Setter setter)
    {
        Member member{.name = name, .kind = Member::Kind::Property};
        setWriter(member, setter, detail::methodParameters<Setter>());
        addMember(std::move(member));
        return *this;
    }

    /// `defaults` are those of the last parameters.
    template <class Method>
    ClassBuilder& method(Name name, Method body, std::vector<Value> defaults = {})
    {
        using Parameters = decltype(detail::methodParameters<Method>());
        Member member = signature<Method>(name, Parameters(), defaults.size());
        member.invoke = [=](Object& object, Arguments given) {
            return detail::call(name, body, Parameters(), given, defaults, self(object));
        };
        addMember(std::move(member));
        return *this;
    }

    /// A read-only member of the class seen as an object.
    template <class Getter>
    ClassBuilder& staticProperty(Name name, Getter getter)
    {
        Member member = typed<typename detail::Signature<Getter>::Result>(name, Member::Kind::Property);
        member.read = [getter](Object&) { return toValue(getter()); };
        addStaticMember(std::move(member));
        return *this;
    }

    template <class Callable>
    ClassBuilder& staticMethod(Name name, Callable body, std::vector<Value> defaults = {})
    {
        using Parameters = typename detail::Signature<Callable>::Parameters;
        Member member = signature<Callable>(name, Parameters(), defaults.size());
        member.invoke = [=](Object&, Arguments given) {
            return detail::call(name, body, Parameters(), given, defaults);
        };
        addStaticMember(std::move(member));
        return *this;
    }

    /// The class of a container's items or of an untyped member, by name, or "dynamic".
    ClassBuilder& typeHint(std::string_view typeName)
    {
        annotate("TypeHint", "type", typeName);
        return *this;
    }

    ClassBuilder& editorData(std::string_view key, std::string_view value)
    {
        annotate("EditorData", key, value);
        return *this;
    }

    /// The only texts that data may give a text field; the serializer refuses any other, and names these.
    ClassBuilder& oneOf(std::initializer_list<std::string_view> texts)
    {
        for (const std::string_view text : texts)
            annotate("OneOf", "", text);
        return *this;
    }
    ClassBuilder& oneOf(const std::vector<std::string>& texts)
    {
        for (const std::string& text : texts)
            annotate("OneOf", "", text);
        return *this;
    }

    /// The member described last keeps, in `place`, the element that a file wrote it in, so that a fault that
    /// shows only once its entity is whole can name where it lies.
    template <class Owner>
    ClassBuilder& keepsPlace(XmlNode Owner::*place)
    {
        static_assert(std::is_base_of_v<Owner, T>);
        lastMember().keepPlace = [place](Object& object, const XmlNode& element) {
            self(object).*place = element;
        };
        return *this;
    }

    /// The member described last, once a file has set it, hands the element that it was written in to `read`,
    /// which keeps what it needs of the place or checks the value there.
    template <class Owner>
    ClassBuilder& keepsPlace(void (Owner::*read)(const XmlNode&))
    {
        static_assert(std::is_base_of_v<Owner, T>);
        lastMember().keepPlace = [read](Object& object, const XmlNode& element) {
            (self(object).*read)(element);
        };
        return *this;
    }

    /// Hidden from the editor, and never written to XML.
    ClassBuilder& editorIgnore() { return editorData("ignore", "true"); }

private:
    static T& self(Object& object) { return static_cast<T&>(object); }

    template <class Type>
    static Member typed(Name name, Member::Kind kind)
    {
        return {.name = name,
                .kind = kind,
                .type = detail::declaredType<Type>(),
                .itemType = detail::declaredItemType<Type>()};
    }

    template <class Getter>
    static Member readable(Name name, Getter getter)
    {
        Member member =
            typed<std::remove_cvref_t<std::invoke_result_t<Getter, T&>>>(name, Member::Kind::Property);
        member.read = [getter](Object& object) { return toValue(std::invoke(getter, self(object))); };
        return member;
    }

    template <class Setter, class Parameter>
    static void setWriter(Member& member, Setter setter, detail::TypeList<Parameter>)
    {
        if (!member.type)
            member.type = detail::declaredType<Parameter>();
        member.write = [setter](Object& object, const Value& value) {
            std::invoke(setter, self(object), fromValue<Parameter>(value));
        };
    }

    template <class Callable, class... Params>
    static Member signature(Name name, detail::TypeList<Params...>, std::size_t optionalCount)
    {
        return {.name = name,
                .kind = Member::Kind::Method,
                .type = detail::declaredType<typename detail::Signature<Callable>::Result>(),
                .parameters = {detail::declaredType<Params>()...},
                .requiredParameters = sizeof...(Params) - optionalCount};
    }
};

template <class T>
const Class& classOf()
{
    static const Class& description = []() -> const Class& {
        constexpr auto isInstance = [](const Value& value) { return value.as<T>() != nullptr; };
        if constexpr (std::is_base_of_v<Object, T>) {
            Class& made = Class::create({}, isInstance);
            made._final = std::is_final_v<T>;
            if constexpr (std::is_default_constructible_v<T>)
                made._construct = [](Arguments) { return Value(makeRef<T>()); };
            ClassBuilder<T> builder(made);
            T::describe(builder);
            return made;
        } else {
            return Class::create(T::interfaceName, isInstance);
        }
    }();
    return description;
}

} // namespace dve

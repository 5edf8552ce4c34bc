#pragma once

#include "foundation/reflection/Member.h"
#include "foundation/values/NameIndex.h"

#include <string>
#include <vector>

namespace dve {

/// What a class, interface or primitive type tells data about itself. It is itself a value.
///
/// `classOf<T>()` builds the description on first use, from `T::describe`, and keeps it unchanged for the
/// life of the process.
class Class final : public Object {
public:
    static void describe(ClassBuilder<Class>& type);
    const Class& objectClass() const override;

    /// The types that no C++ class stands behind.
    static const Class& any();
    static const Class& string();
    static const Class& integer();
    static const Class& unsignedInteger();
    static const Class& number();
    static const Class& boolean();

    /// The class of a value; a whole number within 32 bits is an "int". Null for null and undefined.
    static const Class* of(const Value& value);

    /// "com.dorvik.engine.core::OrderedArray"
    const std::string& name() const { return _name; }
    /// "com.dorvik.engine.core.OrderedArray", as XML spells it.
    const std::string& dottedName() const { return _dottedName; }
    /// "OrderedArray"
    std::string_view shortName() const;

    const Class* base() const { return _base; }
    /// The interfaces that the class or one of its bases implements.
    const std::vector<const Class*>& interfaces() const { return _interfaces; }
    /// Whether instances take members that the class does not declare.
    bool isDynamic() const { return _dynamic; }
    bool isFinal() const { return _final; }
    const Annotations& annotations() const { return _annotations; }

    /// Whether this is `other`, derives from it or implements it.
    bool isA(const Class& other) const;
    /// Never true of null and undefined.
    bool isInstance(const Value& value) const { return _isInstance(value); }

    bool canConstruct() const { return static_cast<bool>(_construct); }
    /// A new instance; a `TypeError` for an interface or a class that data cannot make.
    Value construct(Arguments arguments = {}) const;

    /// Inherited members first, then the class's own, in the order described.
    const std::vector<Member>& members() const { return _members.list; }
    const Member* findMember(Name name) const { return _members.find(name); }
    /// The members of the class seen as an object.
    const std::vector<Member>& staticMembers() const { return _staticMembers.list; }

    /// "[class OrderedArray]"
    std::string toString() const override;
    bool hasMember(Name name) const override;
    bool tryGetMember(Name name, Value& result) override;
    void setMember(Name name, const Value& value) override;

private:
    friend class ClassBuilderBase;
    template <class T>
    friend const Class& classOf();

    using InstanceTest = bool (*)(const Value&);

    struct Members {
        const Member* find(Name name) const
        {
            const std::uint32_t position = index.find(name);
            return position == NameIndex::absent ? nullptr : &list[position];
        }
        /// A member of the same name is replaced in its place.
        Member& add(Member member);

        std::vector<Member> list;
        NameIndex index;
    };

    explicit Class(InstanceTest isInstance) : _isInstance(isInstance) {}

    static Class& create(std::string_view dottedName, InstanceTest isInstance);
    static const Class& primitive(std::string_view name, InstanceTest isInstance,
                                  Value (*convert)(const Value&), Value initial);
    void setName(std::string_view dottedName);

    std::string _name;
    std::string _dottedName;
    const Class* _base = nullptr;
    std::vector<const Class*> _interfaces;
    bool _dynamic = false;
    bool _final = false;
    Annotations _annotations;
    InstanceTest _isInstance;
    std::function<Value(Arguments)> _construct;
    Members _members;
    Members _staticMembers;
};

/// The part of `ClassBuilder` that is the same for every class.
class ClassBuilderBase {
protected:
    explicit ClassBuilderBase(Class& described) : _class(described) {}

    void setName(std::string_view dottedName) { _class.setName(dottedName); }
    void setBase(const Class& base);
    void addInterface(const Class& implemented) { _class._interfaces.push_back(&implemented); }
    void setDynamic() { _class._dynamic = true; }
    void setConstructor(std::function<Value(Arguments)> construct);
    void addMember(Member member)
    {
        _last = &_class._members.add(std::move(member));
        _annotated = &_last->annotations;
    }
    /// The member described last; there must be one.
    Member& lastMember() { return *_last; }
    void addStaticMember(Member member)
    {
        _last = nullptr;
        _annotated = &_class._staticMembers.add(std::move(member)).annotations;
    }
    void annotate(std::string_view annotation, std::string_view key, std::string_view value);

private:
    Class& _class;
    Annotations* _annotated = &_class._annotations;
    Member* _last = nullptr;
};

} // namespace dve

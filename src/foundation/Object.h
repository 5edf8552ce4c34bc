#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace dve {

class Class;
class MemberTable;
class Name;
class Object;
class Value;

template <class T>
class ClassBuilder;

/// The description of `T`; foundation/reflection/Reflection.h brings in the definition.
template <class T>
const Class& classOf();

/// Opens the body of a class that data can reach. Its source file defines `describe`.
#define DVE_CLASS(Type)                                                                                      \
public:                                                                                                      \
    static void describe(::dve::ClassBuilder<Type>& type);                                                   \
    const ::dve::Class& objectClass() const override                                                         \
    {                                                                                                        \
        return ::dve::classOf<Type>();                                                                       \
    }                                                                                                        \
                                                                                                             \
private:

/// Opens the body of an interface: an abstract class that objects implement beside their `Object` base.
#define DVE_INTERFACE(Type, qualifiedName)                                                                   \
public:                                                                                                      \
    static constexpr std::string_view interfaceName = qualifiedName;                                         \
    virtual ~Type() = default;                                                                               \
                                                                                                             \
private:

/// What the weak pointers to one object share; it outlives the object.
struct WeakLink {
    Object* object;
    std::uint32_t holders;

    void release()
    {
        if (--holders == 0)
            dispose();
    }
    void dispose();
};

/// The base of everything that is shared: counted intrusively, made by `makeRef`, held by `Ref` and `Weak`.
///
/// It also gives access to members by name: first those that the class describes, then, on a dynamic object,
/// those in its `dynamicMembers()`.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object();

    static void describe(ClassBuilder<Object>& type);
    virtual const Class& objectClass() const;

    /// The text form; "[object ClassName]" unless overridden.
    virtual std::string toString() const;

    virtual bool hasMember(Name name) const;
    /// Reads a member into `result`; false, and `result` untouched, when there is none of that name.
    virtual bool tryGetMember(Name name, Value& result);
    /// A missing member is undefined on a dynamic object and a `ReferenceError` on any other.
    Value getMember(Name name);
    /// Converts the value to the member's declared type and stores it. A refusal throws and changes nothing.
    virtual void setMember(Name name, const Value& value);
    /// False for a declared member, which cannot go.
    virtual bool deleteMember(Name name);
    /// The names of the dynamic members, in the order in which they were first set.
    virtual std::vector<Name> memberNames() const;
    /// Where a dynamic object keeps the members that its class does not declare; null for any other.
    virtual MemberTable* dynamicMembers() { return nullptr; }

    /// The same table, if what it holds is just what reading those names gives; else null. It spares the
    /// expression machine a virtual call.
    MemberTable* plainMembers() const { return _plainMembers; }

    void retain() const { ++_references; }
    void release() const
    {
        if (--_references == 0)
            dispose();
    }
    std::uint32_t referenceCount() const { return _references; }
    /// The link for one more weak pointer, which must release it.
    WeakLink* acquireWeakLink() const;

protected:
    void setPlainMembers(MemberTable* members) { _plainMembers = members; }

private:
    void dispose() const;
    void cutWeakLink() const;

    // Starts at one, so that a constructor may hand out references to the object that it is building.
    mutable std::uint32_t _references = 1;
    mutable WeakLink* _weakLink = nullptr;
    MemberTable* _plainMembers = nullptr;
};

} // namespace dve

#pragma once

#include "foundation/Object.h"

#include <concepts>
#include <cstddef>
#include <type_traits>
#include <utility>

namespace dve {

/// The `Object` behind a pointer to a class or to an interface.
template <class T>
Object* objectOf(T* pointer)
{
    if constexpr (std::is_base_of_v<Object, T>)
        return const_cast<Object*>(static_cast<const Object*>(pointer));
    else
        return const_cast<Object*>(dynamic_cast<const Object*>(pointer));
}

/// An owning pointer to an object or to one of its interfaces. `T` may be incomplete where a `Ref` is only
/// copied or dropped.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}

    template <class U>
    Ref(U* pointer) requires std::convertible_to<U*, T*> : Ref(pointer, objectOf(pointer))
    {
    }

    Ref(const Ref& other) : Ref(other._pointer, other._object) {}
    Ref(Ref&& other) noexcept
        : _pointer(std::exchange(other._pointer, nullptr)), _object(std::exchange(other._object, nullptr))
    {
    }

    template <class U>
    Ref(const Ref<U>& other) requires std::convertible_to<U*, T*> : Ref(other._pointer, other._object)
    {
    }

    ~Ref()
    {
        if (_object)
            _object->release();
    }

    Ref& operator=(Ref other) noexcept
    {
        std::swap(_pointer, other._pointer);
        std::swap(_object, other._object);
        return *this;
    }

    T* get() const { return _pointer; }
    T* operator->() const { return _pointer; }
    T& operator*() const { return *_pointer; }
    explicit operator bool() const { return _pointer != nullptr; }
    Object* object() const { return _object; }

    /// The same object as another class or interface; null when it is none.
    template <class U>
    Ref<U> as() const
    {
        U* pointer = dynamic_cast<U*>(_object);
        return pointer ? Ref<U>(pointer, _object) : Ref<U>();
    }

    template <class U>
    bool operator==(const Ref<U>& other) const
    {
        return _object == other._object;
    }
    template <class U>
    bool operator==(const U* other) const
    {
        return _pointer == other;
    }
    bool operator==(std::nullptr_t) const { return !_pointer; }

private:
    template <class>
    friend class Ref;
    template <class>
    friend class Weak;
    template <class U, class... Args>
    friend Ref<U> makeRef(Args&&... args);

    Ref(T* pointer, Object* object) : _pointer(pointer), _object(object)
    {
        if (_object)
            _object->retain();
    }

    T* _pointer = nullptr;
    Object* _object = nullptr;
};

template <class T>
Ref(T*) -> Ref<T>;

/// The one way to make an object.
template <class T, class... Args>
Ref<T> makeRef(Args&&... args)
{
    Ref<T> made;
    made._pointer = new T(std::forward<Args>(args)...);
    made._object = made._pointer;
    return made;
}

/// A pointer back or across: it does not keep its object alive, and reads null once the object is freed.
template <class T>
class Weak {
public:
    Weak() = default;
    Weak(std::nullptr_t) {}

    template <class U>
    Weak(U* pointer) requires std::convertible_to<U*, T*> : Weak(pointer, objectOf(pointer))
    {
    }

    template <class U>
    Weak(const Ref<U>& ref) requires std::convertible_to<U*, T*> : Weak(ref.get(), ref.object())
    {
    }

    Weak(const Weak& other) : _pointer(other._pointer), _link(other._link)
    {
        if (_link)
            ++_link->holders;
    }
    Weak(Weak&& other) noexcept : _pointer(other._pointer), _link(std::exchange(other._link, nullptr)) {}

    ~Weak()
    {
        if (_link)
            _link->release();
    }

    Weak& operator=(Weak other) noexcept
    {
        std::swap(_pointer, other._pointer);
        std::swap(_link, other._link);
        return *this;
    }

    /// For a look that calls out to nothing; across a call that may drop the object, use `lock`.
    T* get() const { return _link && _link->object ? _pointer : nullptr; }
    Ref<T> lock() const { return _link && _link->object ? Ref<T>(_pointer, _link->object) : Ref<T>(); }
    T* operator->() const { return get(); }
    explicit operator bool() const { return get() != nullptr; }

    bool operator==(const Weak& other) const { return get() == other.get(); }
    bool operator==(const T* other) const { return get() == other; }

private:
    Weak(T* pointer, const Object* object)
        : _pointer(pointer), _link(object ? object->acquireWeakLink() : nullptr)
    {
    }

    T* _pointer = nullptr;
    WeakLink* _link = nullptr;
};

} // namespace dve

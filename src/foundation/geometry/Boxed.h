#pragma once

#include "foundation/geometry/Geometry.h"
#include "foundation/reflection/ClassBuilder.h"

namespace dve {

/// A `Point`, `Rectangle` or `Matrix` as an object, so that it can enter a `Value`.
///
/// Freed boxes are reused: every renderer reads its position through one in every frame.
template <class T>
class Boxed final : public Object {
    DVE_CLASS(Boxed)

public:
    explicit Boxed(const T& value = {}) : value(value) {}

    std::string toString() const override { return value.toString(); }

    static void* operator new(std::size_t size)
    {
        return _spare ? std::exchange(_spare, _spare->next) : ::operator new(size);
    }
    static void operator delete(void* memory) { _spare = ::new (memory) Spare{_spare}; }

    T value;

private:
    struct Spare {
        Spare* next;
    };

    static inline Spare* _spare = nullptr;
};

using PointObject = Boxed<Point>;
using RectangleObject = Boxed<Rectangle>;
using MatrixObject = Boxed<Matrix>;

template <>
void PointObject::describe(ClassBuilder<PointObject>& type);
template <>
void RectangleObject::describe(ClassBuilder<RectangleObject>& type);
template <>
void MatrixObject::describe(ClassBuilder<MatrixObject>& type);

/// A point, rectangle or matrix field that data can change in place, as "@Spatial.size.x" does. A property
/// that hands out a plain `Point` is a copy instead.
template <class T>
class Live {
public:
    Live(const T& value = {}) : _box(makeRef<Boxed<T>>(value)) {}
    Live(const Live& other) : Live(*other) {}

    Live& operator=(const Live& other) { return *this = *other; }
    /// Whoever still holds the former box keeps the former value.
    Live& operator=(const T& value)
    {
        if (_box->referenceCount() > 1)
            _box = makeRef<Boxed<T>>(value);
        else
            _box->value = value;
        return *this;
    }

    T& operator*() const { return _box->value; }
    T* operator->() const { return &_box->value; }
    const Ref<Boxed<T>>& box() const { return _box; }

private:
    Ref<Boxed<T>> _box;
};

} // namespace dve

#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// A point in space, for data to hold.
class Point3D final : public Object {
    DVE_CLASS(Point3D)

public:
    explicit Point3D(double x = 0, double y = 0, double z = 0) : x(x), y(y), z(z) {}

    double x;
    double y;
    double z;
};

} // namespace dve

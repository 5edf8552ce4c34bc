#pragma once

#include "physics/shapes/CollisionShape.h"

namespace dve {

/// Describes a convex polygon; a concave one becomes its hull.
class PolygonCollisionShape : public CollisionShape {
    DVE_CLASS(PolygonCollisionShape)

public:
    /// Relative to the body. With none, the first build makes them a box of the spatial's size.
    const std::vector<Point>& vertices() const { return _vertices; }
    /// Refuses corners that enclose no area, as fewer than three do.
    void setVertices(std::vector<Point> vertices);
    void generateBox(double halfWidth, double halfHeight);

    std::string_view needs() const override;

protected:
    Ref<RigidShape> makeOutline(const VeskSpatialComponent* spatial, Point scale,
                                double inverseScale) override;
    bool outlineHasArea(const VeskSpatialComponent* spatial, Point scale, double inverseScale) const override;

private:
    std::vector<Point> _vertices;
};

} // namespace dve

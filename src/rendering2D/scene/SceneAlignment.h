#pragma once

#include "engine/serialization/Enumerable.h"

namespace dve {

/// Where the origin of the world sits in a view.
class SceneAlignment final : public Enumerable {
    DVE_CLASS(SceneAlignment)

public:
    static const SceneAlignment TOP_LEFT;
    static const SceneAlignment TOP_RIGHT;
    static const SceneAlignment BOTTOM_LEFT;
    static const SceneAlignment BOTTOM_RIGHT;
    static const SceneAlignment CENTER;
    static constexpr const SceneAlignment& DEFAULT_ALIGNMENT = CENTER;

    /// Not a member: the serializer makes one to ask it for the member of a name.
    SceneAlignment() = default;

    /// The origin's offset in a view of that size, which is taken in whole pixels.
    static Point calculate(const SceneAlignment& alignment, double width, double height);

    const TypeMap& typeMap() const override;
    const Enumerable* defaultType() const override { return &DEFAULT_ALIGNMENT; }

private:
    explicit SceneAlignment(Point share) : _share(share) {}

    /// The origin's place, as a share of the view's width and height.
    Point _share;
};

} // namespace dve

#pragma once

#include "platform/rigidbody/Interaction.h"

#include <array>

namespace dve {

/// Tells which pairs of bodies have begun or ceased to touch, by comparing each step with the one before.
///
/// Chipmunk's own notifications are about shapes, and would report a rebuilt shape as an end and a beginning.
class TouchTracker {
public:
    struct Pair {
        std::uint64_t serial1;
        std::uint64_t serial2;
        Interaction::Kind kind;

        auto operator<=>(const Pair&) const = default;
    };

    /// Two shapes that touch in this step.
    struct Touch {
        Pair pair;
        RigidBody* body1;
        RigidBody* body2;
        Point normal = {};
        std::size_t pointCount = 0;
        std::array<Point, 2> points = {};
        std::array<double, 2> penetrations = {};
    };

    void record(const Touch& touch) { _touches.push_back(touch); }
    /// Appends the ends, then the beginnings, each in the order in which the bodies joined the world.
    void finishStep(std::vector<Interaction>& news);
    void forgetAll() { _ongoing.clear(); }

private:
    struct Ongoing {
        Pair pair;
        Interaction end;
    };

    void reportEnds(std::vector<Interaction>& news);
    void reportBeginnings(std::vector<Interaction>& news);

    std::vector<Touch> _touches;
    /// Sorted by pair between steps.
    std::vector<Ongoing> _ongoing;
};

} // namespace dve

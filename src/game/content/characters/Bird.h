#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// The heights that a bird may ride at: from `top` to `bottomMargin` above the screen's bottom edge.
struct Band {
    int top;
    int bottomMargin;
};

struct Home {
    int x;
    int y;
};

/// What tells one bird from another, apart from how it enters.
struct Bird {
    const char* name;
    /// Four frames of riding start here; the hurt pose follows them.
    int firstFrame;
    int zIndex;
    Point start;
    double alpha;
    std::vector<Point> outline;
    double outlineScale;
    Home home;
    /// For the large, the medium and the small screen.
    std::vector<Band> bands;
    /// The types of the obstacles that hurt it only while it is riding.
    std::vector<std::string> harmlessUnlessRiding;
    int snowballsFromEgg;
    bool cheersForEggs;
};

/// A bird that rides, is hurt, dies and picks things up.
Template birdTemplate(const Bird& bird);

/// Follows the game from the bird's reset to its death; more actions can be appended to either.
LogicMap followRuns(Template& bird);
/// Adds the rule that closes the fraction `follow` of the gap to the finger in each tick, and leans the bird
/// by `lean` degrees for each pixel that is left.
void addSteering(Template& bird, const char* ruleName, const char* touchFlag, double follow, double lean);
Actions setHome(Home home);
Actions scaleBirdTo(double scale);
/// Stops when its rule stops holding.
TweenAction rideHome(const std::string& from, double seconds);

} // namespace quillmoor

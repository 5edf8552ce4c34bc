#pragma once

#include "game/content/GameTerms.h"

namespace quillmoor {

/// How an obstacle crosses one class of screen.
struct Crossing {
    /// Of the picture and the body. The large screen has none: there both stay as they were built.
    double scale = 0;
    /// While it waits, it is held between this height and `bottomMargin` above the screen's bottom edge.
    int top;
    int bottomMargin;
    double waitSeconds;
    /// It enters this far beyond the right edge, at a random height within `entryHeights`.
    int entryMargin = 300;
    const char* entryHeights;
    /// Replaces the obstacle's speed for good, unless it is 0.
    int newSpeed = 0;
    const char* velocity;
};

/// The cycle that all obstacles share: wait left of the screen, jump beyond its right edge, cross it.
struct ObstacleCycle {
    /// The state of its own that it must be in to set out.
    Condition ready;
    /// Holds back while the player's bird is riding in or is knocked back.
    bool waitsForPlayer = false;
    /// Run at the start of each wait.
    Actions preparation = {};
    /// Run whenever it is not waiting.
    Actions otherwise = {};
    Crossing large;
    Crossing medium;
    Crossing small;
};

/// The heights at which nearly everything enters a large screen.
inline constexpr const char* lowerSlope = "500, Game.Screen.height  - 50";

void addCycle(Template& obstacle, const ObstacleCycle& cycle);
/// Parks the obstacle at a game over. Further states can be appended.
LogicMap parkAtGameOver(Template& obstacle);
/// For the state GAME_STARTED, which is entered once: the time counts from the launch, not from a run's
/// start.
Action afterLaunch(double seconds, const std::string& statePath, const char* state);

/// The solid body of an obstacle that birds and snowballs can hit.
Collider snowballTarget(const char* type, std::vector<Point> outline);
/// Adds the machine of an obstacle that a snowball can frighten, and gives the map that follows it.
LogicMap addMoods(Template& obstacle, const std::string& machineName);
Rule whenHitBySnowball(Template& obstacle, const char* ruleName = "Logic_SnowballCollision");
/// Tells the birds whether touching the obstacle hurts.
Action setDangerous(const std::string& flag, bool dangerous);
/// Hides the obstacle once its burst has played.
Action hideAfterBurst(const std::string& machineName);

} // namespace quillmoor

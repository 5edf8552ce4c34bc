#pragma once

#include "game/content/dsl/Datum.h"

// What templates say about their spatials, renderers, animations and machines.

namespace quillmoor {

/// The entity that holds the physics world and the two scenes.
inline constexpr const char* sceneEntityName = "Scene_478F8DE0-C350-D135-F9C9-937EDA04B1CB";

constexpr Point uniform(double scale)
{
    return {scale, scale};
}

/// Where an entity starts, in the pixels of the 1920 x 1080 layout.
struct Placement {
    Point position;
    Point size;
    double rotation = 0;
};

/// A layer of one of the two scenes.
struct Layer {
    const char* scene;
    int index;
};

// From back to front.
inline constexpr Layer playField{"Scene0", 0};
inline constexpr Layer lowerOverlay{"Scene1", 0};
inline constexpr Layer upperOverlay{"Scene1", 1};

/// What every kind of renderer needs to know.
struct Look {
    Layer layer = playField;
    int zIndex = 0;
    Point pivot = {};
    Point scale = {1, 1};
    double alpha = 1;
};

/// A picture of one of the two atlases.
struct Frame {
    const char* atlas;
    int index;
};

inline constexpr const char* atlasOne = "ATLAS_ONE";
inline constexpr const char* atlasTwo = "ATLAS_TWO";

struct Animation {
    std::string name;
    int firstFrame;
    int lastFrame;
    double frameRate;
    bool loops = true;
};

/// For `Animation::loops`: the last frame stays.
inline constexpr bool playsOnce = false;

/// Two bodies meet only when each lists the other's type.
struct Collider {
    std::string type;
    std::vector<std::string> collidesWith;
    /// A polygon; without vertices, the circle below.
    std::vector<Point> vertices = {};
    double radius = 0;
    Point center = {};
    /// Of two bodies that may meet, one at least is a sensor, so that nothing is ever pushed.
    bool isSensor = false;
    double scale = 1;
};

/// A state of a machine, with at most one way out that the machine takes by itself.
struct State {
    const char* name;
    const char* next = nullptr;
    /// With a path, the machine moves on only once the value there reads as `equals`.
    const char* when = nullptr;
    const char* equals = nullptr;
};

} // namespace quillmoor

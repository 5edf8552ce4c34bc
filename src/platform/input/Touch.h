#pragma once

#include "foundation/values/Name.h"

namespace dve {

/// The names of the stages in the life of a touch.
struct TouchPhase {
    /// Over the scene, without contact.
    static inline const Name HOVER{"hover"};
    static inline const Name BEGAN{"began"};
    static inline const Name MOVED{"moved"};
    static inline const Name STATIONARY{"stationary"};
    static inline const Name ENDED{"ended"};
};

/// One finger, as a touch notification lists it.
struct Touch {
    /// The same for the life of the touch.
    int id = 0;
    Name phase;
    /// In the coordinates of the GPU stage.
    double globalX = 0;
    double globalY = 0;
    /// The number of taps in quick succession that this touch completes.
    int tapCount = 0;
};

} // namespace dve

#pragma once

#include "game/content/dsl/Datum.h"

namespace quillmoor {

/// One test of a rule.
struct Condition {
    /// Where an editor lists it.
    std::string category;
    Datum test;
};

using Conditions = std::vector<Condition>;

// A comparand is a literal or another path. `is` compares texts, the others numbers.
Condition is(const std::string& path, const Datum& comparand);
Condition above(const std::string& path, const Datum& comparand);
Condition atLeast(const std::string& path, const Datum& comparand);
Condition below(const std::string& path, const Datum& comparand);

// Each holds in the one tick after the contact has begun or ended.
Condition collisionWith(const std::string& type);
Condition collisionWithAnything();
Condition collisionEndedWith(const std::string& type);

/// Holds while a touch that began over the entity is down.
Condition touchHeld();
/// Holds from the release of a touch that began over the entity until the next one begins over it.
Condition touchReleased();
Condition anyTouchHeld();
/// Unlike a touch, this gives way to whatever is drawn over the entity.
Condition mouseDown();

} // namespace quillmoor

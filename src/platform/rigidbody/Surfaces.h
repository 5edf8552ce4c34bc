#pragma once

struct cpArbiter;

// What the materials of two solid shapes do where they touch, beyond what Chipmunk knows of.

namespace dve::chipmunk {

/// Before the solver runs: sets the elasticity, and the static or the dynamic friction.
void combineMaterials(cpArbiter* arbiter);
/// After it has run: brakes a rolling circle.
void applyRollingFriction(cpArbiter* arbiter);

} // namespace dve::chipmunk

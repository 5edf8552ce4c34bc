#pragma once

#include "animation/Animator.h"

namespace dve {

/// An animator between two points, each axis by itself.
class PointAnimator : public Animator {
    DVE_CLASS(PointAnimator)

protected:
    Value doEase(double time, const Value& from, const Value& to, double legDuration) const override;
    Value interpolate(const Value& from, const Value& to, double fraction) const override;
};

} // namespace dve

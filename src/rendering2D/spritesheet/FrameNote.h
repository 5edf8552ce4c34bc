#pragma once

#include "foundation/reflection/Reflection.h"

namespace dve {

/// Where one frame of one direction lies in a sheet's list of frames.
class FrameNote final : public Object {
    DVE_CLASS(FrameNote)

public:
    int Frame = 0;
    /// In degrees.
    double Direction = 0;
    int RawFrame = 0;
};

} // namespace dve

#pragma once

#include "foundation/Object.h"

namespace dve {

class GpuObject;

/// A renderer that shows an object of the GPU kit.
class IGPURenderer {
    DVE_INTERFACE(IGPURenderer, "com.dorvik.gpu2D.IGPURenderer")

public:
    /// Null until it is built.
    virtual GpuObject* displayObjectG2D() const = 0;
};

} // namespace dve

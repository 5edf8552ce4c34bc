#pragma once

#include "platform/stage/OffscreenView.h"
#include "support/Pixels.h"
#include "support/PlatformTest.h"

namespace dve::test {

/// Adds a real GL context to a fixture that has a runtime.
template <class Fixture>
class WithGl : public Fixture {
protected:
    /// The present frame as a window would show it, at the stage's size. A small stage is quicker to draw.
    Ref<BitmapData> picture() { return view.capture(); }

    OffscreenView view;
};

using GlTest = WithGl<PlatformTest>;

} // namespace dve::test

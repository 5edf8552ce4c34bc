#pragma once

#include "platform/stage/GlWindow.h"

namespace dve {

/// Draws the present frame as a window would, through a real GL context, but into memory. It needs no
/// display.
class OffscreenView {
public:
    /// An `Error` if there is no GL.
    OffscreenView() : _window("", GlWindow::Mode::Offscreen) {}

    /// The frame at the stage's size.
    Ref<BitmapData> capture();
    /// The frame as a window of that size shows it.
    Ref<BitmapData> capture(int width, int height);
    /// Draws, and waits until that is done, without reading the pixels back.
    void draw(int width, int height);

    /// Loses the context with all of its textures, as a device may at any time, and makes a new one.
    void loseContext();
    const GlCounters& counters() { return _window.compositor().device().counters(); }

private:
    void prepareTarget(int width, int height);

    GlWindow _window;
    unsigned _framebuffer = 0;
    unsigned _texture = 0;
    Point _targetSize;
};

} // namespace dve

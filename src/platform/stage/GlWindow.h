#pragma once

#include "platform/gpu/gl/Compositor.h"
#include "platform/stage/x11/WindowWatch.h"

#include <optional>

struct SDL_Window;

namespace dve {

/// An SDL window with a current OpenGL ES 2 context. There can be one at a time, and it must not outlive the
/// runtime.
class GlWindow {
public:
    enum class Mode { Windowed, FullScreen, Offscreen };

    /// An `Error` that names the cause if there is no display or no GL.
    GlWindow(const std::string& title, Mode mode);
    GlWindow(const GlWindow&) = delete;
    ~GlWindow();

    /// In the units of mouse positions, and in pixels; they differ on a high-density display.
    Point size() const;
    Point pixelSize() const;
    bool isMinimized() const;
    /// Whether another program destroyed the window, or the display went away. Nothing is shown then.
    bool isLost() const { return _watch.isLost(); }

    Compositor& compositor() { return *_compositor; }
    /// Shows what has been drawn.
    void present();
    /// Gives up the context with all that is in it, makes a new one and tells the GPU kits.
    void replaceContext();

private:
    /// Keeps SDL's video system running.
    struct Video {
        explicit Video(Mode mode);
        ~Video();
        /// False once the display has gone, which nothing may reach any more.
        bool canQuit = true;
    };

    void createContext();

    Video _video;
    /// Outlives the window, whose destruction makes errors of its own when it is lost.
    WindowWatch _watch;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> _window;
    std::unique_ptr<void, void (*)(void*)> _context;
    std::optional<Compositor> _compositor;
};

} // namespace dve

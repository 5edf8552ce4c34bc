#include "platform/stage/GlWindow.h"

#include "platform/gpu/GpuSystem.h"
#include "platform/stage/Diagnostics.h"
#include "platform/stage/Stage.h"

#include <GLES2/gl2.h>
#include <SDL.h>
#include <cstdlib>
#include <dlfcn.h>
#include <link.h>

namespace dve {

namespace {

[[noreturn]] void fail(std::string_view what)
{
    throw Error(fmt::format("{}: {}", what, SDL_GetError()));
}

/// The stage's own size, or less where that would not leave room for the window's frame.
Point startingSize()
{
    const Point stage(Stage::instance().stageWidth(), Stage::instance().stageHeight());
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0 || (stage.x < desktop.w && stage.y < desktop.h))
        return stage;
    return stage * (0.85 * std::min(desktop.w / stage.x, desktop.h / stage.y));
}

SDL_Window* createWindow(const std::string& title, GlWindow::Mode mode)
{
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 2);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE})
        SDL_GL_SetAttribute(channel, 8);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    SDL_Rect place{SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1, 1};
    if (mode == GlWindow::Mode::FullScreen) {
        // SDL only asks the window manager to fill the display and then reports the display's size as the
        // window's. Without a manager that does so, the window keeps the size it was made with, so it is made
        // to cover the display from the start.
        flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
        if (SDL_GetDisplayBounds(0, &place) != 0)
            fail("Cannot find the size of the display");
    } else if (mode == GlWindow::Mode::Windowed) {
        const Point size = startingSize();
        place.w = toInt32(size.x);
        place.h = toInt32(size.y);
    }
    SDL_Window* window = SDL_CreateWindow(title.c_str(), place.x, place.y, place.w, place.h, flags);
    if (!window)
        fail("Cannot open a window with OpenGL ES 2");
    return window;
}

Point measure(SDL_Window* window, decltype(SDL_GetWindowSize)& getSize)
{
    int width = 0;
    int height = 0;
    getSize(window, &width, &height);
    return Point(width, height);
}

/// A driver that is unloaded leaves its statics behind, which the leak checker would blame on this program.
void keepLibrariesLoaded()
{
#ifdef QUILLMOOR_SANITIZE
    const auto pin = [](dl_phdr_info* library, std::size_t, void*) {
        dlopen(library->dlpi_name, RTLD_LAZY | RTLD_NOLOAD | RTLD_NODELETE);
        return 0;
    };
    dl_iterate_phdr(pin, nullptr);
#endif
}

/// Without the user's runtime folder there can be no Wayland session, and its library would only add a line
/// of its own to the one that says why no window opens.
void leaveOutWaylandWithoutASession()
{
    const char* folder = std::getenv("XDG_RUNTIME_DIR");
    const char* display = std::getenv("WAYLAND_DISPLAY");
    if ((folder && *folder) || (display && *display == '/'))
        return;
    std::string drivers;
    for (int index = 0; index < SDL_GetNumVideoDrivers(); ++index)
        if (const std::string_view name = SDL_GetVideoDriver(index); name != "wayland")
            drivers += fmt::format("{}{}", drivers.empty() ? "" : ",", name);
    SDL_SetHint(SDL_HINT_VIDEODRIVER, drivers.c_str());
}

} // namespace

GlWindow::Video::Video(Mode mode)
{
    if (mode == Mode::Offscreen) {
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        // SDL would turn an interrupt into an event, and off the screen nobody reads those.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    // Through GLX, the software renderer takes the size of a window that another program has destroyed from
    // an answer that never came, and draws out of bounds; through EGL it takes the window as empty.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    const bool isDriverChosen = SDL_GetHint(SDL_HINT_VIDEODRIVER) != nullptr;
    if (!isDriverChosen)
        leaveOutWaylandWithoutASession();
    const int status = SDL_InitSubSystem(SDL_INIT_VIDEO);
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    SDL_ResetHint(SDL_HINT_NO_SIGNAL_HANDLERS);
    if (status != 0)
        fail("Cannot open a display");

    // Left to itself, SDL falls back on a driver that shows nothing.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (!isDriverChosen && (driver == "offscreen" || driver == "dummy")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw Error("Cannot open a display: no X11 or Wayland session was found.");
    }
}

GlWindow::Video::~Video()
{
    if (canQuit)
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

GlWindow::GlWindow(const std::string& title, Mode mode)
    : _video(mode), _window(createWindow(title, mode), SDL_DestroyWindow),
      _context(nullptr, SDL_GL_DeleteContext)
{
    _watch.watch(_window.get());
    createContext();
}

GlWindow::~GlWindow()
{
    _compositor.reset();
    if (_watch.isDisplayLost()) {
        // Nothing reaches a display that has gone. What SDL and the driver hold of it ends with the process.
        _context.release();
        _window.release();
        _video.canQuit = false;
        return;
    }
    _context.reset();
    _watch.letGo();
    _window.reset();
}

Point GlWindow::size() const
{
    return measure(_window.get(), SDL_GetWindowSize);
}

Point GlWindow::pixelSize() const
{
    return measure(_window.get(), SDL_GL_GetDrawableSize);
}

bool GlWindow::isMinimized() const
{
    return SDL_GetWindowFlags(_window.get()) & SDL_WINDOW_MINIMIZED;
}

void GlWindow::present()
{
    if (!isLost())
        SDL_GL_SwapWindow(_window.get());
}

void GlWindow::replaceContext()
{
    createContext();
    Diagnostics::guard([] { GpuSystem::instance().contextRestored.dispatch(); });
}

void GlWindow::createContext()
{
    _compositor.reset();
    _context.reset();
    _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context)
        fail("Cannot create an OpenGL ES 2 context");
    keepLibrariesLoaded();
    // Where the driver cannot wait for the display, the host's own pacing still holds.
    SDL_GL_SetSwapInterval(1);
    _compositor.emplace();
    GpuSystem::instance().driverDescription = reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

} // namespace dve

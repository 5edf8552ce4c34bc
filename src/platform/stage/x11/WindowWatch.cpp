#include "platform/stage/x11/WindowWatch.h"

#include <SDL_syswm.h>
#include <atomic>
#include <csignal>
#include <cstdint>
#include <dlfcn.h>
#include <xcb/xcb.h>

namespace dve {

namespace {

/// Xlib's handlers are plain functions, and they are the process's: they find the watch here.
struct Watched {
    Display* display = nullptr;
    Window window = 0;
    std::atomic<bool> isLost = false;
    /// Then no call reaches the display any more.
    std::atomic<bool> isDisplayLost = false;
    XErrorHandler previousError = nullptr;
    XIOErrorHandler previousIOError = nullptr;
};

Watched watched;

/// Drawing into a window that another program destroyed is refused with one of these, for the window itself.
bool isAboutLostWindow(Display* display, const XErrorEvent& error)
{
    return display == watched.display && error.resourceid == watched.window &&
           (error.error_code == BadWindow || error.error_code == BadDrawable);
}

int onError(Display* display, XErrorEvent* error)
{
    if (!isAboutLostWindow(display, *error))
        return watched.previousError(display, error);
    watched.isLost = true;
    return 0;
}

/// Xlib's own handler would write a line of its own about the connection.
int onIOError(Display* display)
{
    if (display != watched.display)
        return watched.previousIOError(display);
    watched.isDisplayLost = true;
    watched.isLost = true;
    return 0;
}

/// Returning leaves the connection closed to every call, which then does nothing, instead of ending the
/// process.
void onIOErrorExit(Display*, void*)
{
    watched.isDisplayLost = true;
    watched.isLost = true;
}

} // namespace

} // namespace dve

/// The software renderer shows a frame in requests of the connection's largest size, which a connection that
/// has failed gives as 0: the renderer then spins in the swap, for half a minute or more, making empty
/// requests. A display that goes away while a frame is drawn fails the connection there, without a word to
/// Xlib, however closely the host looks before the swap. A failed connection sends nothing whatever the size,
/// so it is given the protocol's own largest here, and the swap returns; the next read of the display tells
/// Xlib, and the watch. This definition stands in for the library's, which it calls for every connection that
/// works.
extern "C" std::uint32_t xcb_get_maximum_request_length(xcb_connection_t* connection)
{
    using Measure = std::uint32_t (*)(xcb_connection_t*);
    static const auto measure = reinterpret_cast<Measure>(dlsym(RTLD_NEXT, "xcb_get_maximum_request_length"));
    constexpr std::uint32_t protocolsLargest = 65535;
    const std::uint32_t largest = measure(connection);
    return largest != 0 ? largest : protocolsLargest;
}

namespace dve {

WindowWatch::WindowWatch()
{
    // A write to a display that has gone would end the process by a signal before Xlib could tell. It stays
    // ignored: the display is let go only after this watch.
    std::signal(SIGPIPE, SIG_IGN);
    watched.isLost = false;
    watched.isDisplayLost = false;
    watched.previousError = XSetErrorHandler(onError);
    watched.previousIOError = XSetIOErrorHandler(onIOError);
}

WindowWatch::~WindowWatch()
{
    // The errors that destroying the window made arrive only when the display answers.
    if (watched.display && !watched.isDisplayLost)
        XSync(watched.display, False);
    XSetErrorHandler(watched.previousError);
    XSetIOErrorHandler(watched.previousIOError);
    // Xlib's own end comes back for a display that is still there; one that has gone keeps this watch's, so
    // that closing it does not end the process.
    if (watched.display && !watched.isDisplayLost)
        XSetIOErrorExitHandler(watched.display, nullptr, nullptr);
    watched.display = nullptr;
    watched.window = 0;
}

void WindowWatch::watch(SDL_Window* window)
{
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11)
        return;
    watched.display = info.info.x11.display;
    watched.window = info.info.x11.window;
    XSetIOErrorExitHandler(watched.display, onIOErrorExit, nullptr);
}

void WindowWatch::letGo()
{
    if (!watched.display || !watched.isLost)
        return;
    // What SDL waits for, in the queue where it will look first.
    XEvent hidden{};
    hidden.xunmap = {
        .type = UnmapNotify, .display = watched.display, .event = watched.window, .window = watched.window};
    XPutBackEvent(watched.display, &hidden);
}

bool WindowWatch::isLost() const
{
    return watched.isLost;
}

bool WindowWatch::isDisplayLost() const
{
    return watched.isDisplayLost;
}

} // namespace dve

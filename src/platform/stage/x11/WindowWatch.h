#pragma once

struct SDL_Window;

namespace dve {

/// Xlib answers the loss of the window that it draws into, destroyed by another program, and the loss of the
/// display, as at the end of a session, by ending the process at once: the game's end, and its save, would
/// never run. While a watch lives, either loss only marks the window lost, so that the host can end the game
/// as a close does; every other error of the display still goes where it went. There can be one at a time.
/// Where SDL does not draw through Xlib, nothing is ever lost.
class WindowWatch {
public:
    /// Takes Xlib's errors from here on; `watch` names the window that they may be about.
    WindowWatch();
    WindowWatch(const WindowWatch&) = delete;
    WindowWatch& operator=(const WindowWatch&) = delete;
    /// Gives the errors back. The window must have been destroyed by then: destroying a window that is lost
    /// makes errors of its own.
    ~WindowWatch();

    void watch(SDL_Window* window);
    /// To be called right before SDL destroys the window. SDL hides a window before it destroys it, and waits
    /// until the display says that it is hidden, which the display never says of a window that is gone.
    void letGo();
    /// Whether the window or its display has gone; nothing more can be shown then.
    bool isLost() const;
    /// Whether it was the display that went away: nothing reaches it any more.
    bool isDisplayLost() const;
};

} // namespace dve

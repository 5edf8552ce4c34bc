#!/usr/bin/env python3
"""Closes a window as a player does.

Usage: closeWindow.py WINDOW [--by-the-manager], the window's id in decimal, on the display that DISPLAY names.
By the manager, the window manager is asked to close it, as its close button and a task bar ask: the manager then
sends the window WM_DELETE_WINDOW. A key that the manager binds would do the same, but the first key that a
display is sent through XTEST changes its keyboard, and the manager binds all its keys again meanwhile: a key that
comes then goes to the window, and closes nothing. Otherwise the window is sent WM_DELETE_WINDOW as a manager would
send it; where no window manager runs, nothing else can close a window the way a player does, and xdotool's
windowclose destroys it instead.
"""
import ctypes
import sys

CLIENT_MESSAGE = 33
NO_EVENT_MASK = 0
# What a manager takes its requests with.
SUBSTRUCTURE_NOTIFY_AND_REDIRECT = (1 << 19) | (1 << 20)
# A request that a player made, through a task bar or a button.
FROM_THE_PLAYER = 2


class ClientMessageEvent(ctypes.Structure):
    _fields_ = [
        ("type", ctypes.c_int),
        ("serial", ctypes.c_ulong),
        ("send_event", ctypes.c_int),
        ("display", ctypes.c_void_p),
        ("window", ctypes.c_ulong),
        ("message_type", ctypes.c_ulong),
        ("format", ctypes.c_int),
        ("data", ctypes.c_long * 5),
    ]


class Event(ctypes.Union):
    # Xlib's event is 24 longs, whatever its kind.
    _fields_ = [("client", ClientMessageEvent), ("pad", ctypes.c_long * 24)]


def main():
    window = int(sys.argv[1])
    by_the_manager = sys.argv[2:] == ["--by-the-manager"]
    x = ctypes.CDLL("libX11.so.6")
    x.XOpenDisplay.restype = ctypes.c_void_p
    x.XOpenDisplay.argtypes = [ctypes.c_char_p]
    x.XDefaultRootWindow.restype = ctypes.c_ulong
    x.XDefaultRootWindow.argtypes = [ctypes.c_void_p]
    x.XInternAtom.restype = ctypes.c_ulong
    x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
    x.XSendEvent.argtypes = [ctypes.c_void_p, ctypes.c_ulong, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
    x.XCloseDisplay.argtypes = [ctypes.c_void_p]

    display = x.XOpenDisplay(None)
    if not display:
        sys.exit("Cannot open the display.")
    event = Event()
    event.client.type = CLIENT_MESSAGE
    event.client.window = window
    event.client.format = 32
    if by_the_manager:
        event.client.message_type = x.XInternAtom(display, b"_NET_CLOSE_WINDOW", False)
        event.client.data[0] = 0  # CurrentTime
        event.client.data[1] = FROM_THE_PLAYER
        to, mask = x.XDefaultRootWindow(display), SUBSTRUCTURE_NOTIFY_AND_REDIRECT
    else:
        event.client.message_type = x.XInternAtom(display, b"WM_PROTOCOLS", False)
        event.client.data[0] = x.XInternAtom(display, b"WM_DELETE_WINDOW", False)
        event.client.data[1] = 0  # CurrentTime
        to, mask = window, NO_EVENT_MASK
    if not x.XSendEvent(display, to, False, mask, ctypes.byref(event)):
        sys.exit("Cannot send the message.")
    # Closing the connection sends what is queued.
    x.XCloseDisplay(display)


if __name__ == "__main__":
    main()

#pragma once

namespace dve {

/// Marks, for as long as it lives, a thread that works beside the game's and shares none of its state: it
/// makes no `Name`, whose table is not synchronised, and neither reports through `Diagnostics` nor logs; it
/// hands what it has to say to the game's thread. A debug build stops the program at a breach, naming it;
/// a release build checks nothing.
class SideThread {
public:
    SideThread() { current() = true; }
    SideThread(const SideThread&) = delete;
    SideThread& operator=(const SideThread&) = delete;
    ~SideThread() { current() = false; }

    /// Where the game's state is touched: `what` says how.
    static void forbid([[maybe_unused]] const char* what)
    {
#ifndef NDEBUG
        if (current())
            breach(what);
#endif
    }

private:
    static bool& current()
    {
        thread_local bool onSideThread = false;
        return onSideThread;
    }
    [[noreturn]] static void breach(const char* what);
};

} // namespace dve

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

    /// Where work is kept off the game's thread, so that no frame waits for it: `what` says what. A debug
    /// build stops the program when the game's thread gets there, naming it.
    static void require([[maybe_unused]] const char* what)
    {
#ifndef NDEBUG
        if (!current())
            misplaced(what);
#endif
    }

private:
    static bool& current()
    {
        thread_local bool onSideThread = false;
        return onSideThread;
    }
    [[noreturn]] static void breach(const char* what);
    [[noreturn]] static void misplaced(const char* what);
};

} // namespace dve

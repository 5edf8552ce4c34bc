#pragma once

#include "foundation/Runtime.h"

#include <functional>
#include <set>
#include <string>

namespace dve {

/// Where failures go that a player must be able to see: standard error, in the shipping configuration too.
class Diagnostics {
public:
    static Diagnostics& instance() { return Runtime::get<Diagnostics>(); }

    /// One line that names the cause.
    static void report(const std::string& message);

    /// Reports a failure that leaves the program nothing to show, and asks its host to end with a failure
    /// status. The first such message is kept.
    static void fail(const std::string& message);
    bool hasFailed() const { return !failure.empty(); }

    /// A box over the desktop, for a player who started the program from a menu and sees no standard
    /// error. It waits to be dismissed; without a display it shows nothing and returns at once.
    static void showMessageBox(const std::string& title, const std::string& message);

    /// Runs the work of a frame or an input event. What escapes it is reported, once for each text, and the
    /// program goes on.
    template <class Work>
    static void guard(Work&& work)
    {
        try {
            work();
        } catch (const std::exception& error) {
            reportEscaped(error);
        }
    }

    /// The calling functions, innermost first; empty when the system cannot tell.
    static std::string callStack();

    /// The bytes of the process that are in main memory; 0 when the system cannot tell.
    static std::size_t memoryInUse();

    /// Takes the reports instead of standard error, when set.
    std::function<void(const std::string&)> sink;
    /// How many errors `guard` has caught.
    int escapedErrors = 0;
    /// What `fail` was first given; empty while the program can go on.
    std::string failure;

    /// How many texts of escaped errors are kept, so that a repeat is not said again; past them, each is
    /// said.
    static constexpr std::size_t escapedTextsKept = 64;

private:
    static void reportEscaped(const std::exception& error);

    std::set<std::string> _escapedTexts;
};

} // namespace dve

#pragma once

#include "foundation/Error.h"
#include "foundation/Runtime.h"

#include <deque>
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
    /// Keeps a report for the box of a failure without saying it: the log has said it in its own words.
    static void keep(const std::string& message);

    /// How many of the reports up to a failure are kept.
    static constexpr std::size_t keptReports = 10;

    /// Reports a failure that leaves the program nothing to show, and asks its host to end with a failure
    /// status. The first such message is kept.
    static void fail(const std::string& message);
    bool hasFailed() const { return !failure.empty(); }
    /// For a player who started the program from a menu and sees only the box: the failure's last line says
    /// what the program cannot do, and those before it why. Empty while the program can go on.
    std::string failureWithCauses() const;

    /// A box over the desktop, for a player who started the program from a menu and sees no standard
    /// error. It waits to be dismissed; without a display it shows nothing and returns at once.
    static void showMessageBox(const std::string& title, const std::string& message);
    /// The box does not wrap its lines, and one wider than the display is cut off at both ends: so the
    /// message is shown with no line wider than this many bytes. A line breaks after a space, which goes, or
    /// a slash; a word that is wider still breaks between two characters.
    static constexpr std::size_t boxColumns = 80;
    static std::string wrapForBox(std::string_view message);

    /// Runs the work of a frame, of an input event or of one object's step in the loop. What escapes it is
    /// reported, once for each text, and the program goes on; a `ReportedError` has been said already.
    template <class Work>
    static void guard(Work&& work)
    {
        try {
            work();
        } catch (const ReportedError&) {
            // It ends the work that it happened in, and nothing else.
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
    /// The last `keptReports` reports up to the failure, oldest first, the failure's own last: whoever shows
    /// a player the failure shows what caused it too, which was reported before it.
    std::deque<std::string> reportsUntilFailure;
    /// How many reports before those were let go.
    std::size_t droppedReports = 0;

    /// How many texts of escaped errors are kept, so that a repeat is not said again; past them, each is
    /// said.
    static constexpr std::size_t escapedTextsKept = 64;

private:
    static void reportEscaped(const std::exception& error);

    std::set<std::string> _escapedTexts;
};

} // namespace dve

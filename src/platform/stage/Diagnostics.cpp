#include "platform/stage/Diagnostics.h"

#include "foundation/SideThread.h"

#include <SDL_messagebox.h>
#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <fmt/format.h>
#include <fmt/ranges.h>
#include <fstream>
#include <unistd.h>

#ifdef QUILLMOOR_SANITIZE
/// Blocks that libraries keep or lose by themselves, which the leak checker would blame on this program.
/// Every program reports through this file, so every one of them has the list. Each line names the library
/// whose own allocation it is, so that a leak of this program's still shows:
/// - the font patterns in Cairo's cache link their parts by offsets, which the leak checker cannot follow;
/// - SDL opens the session bus as any part of it starts. Where there is a display but no bus, the bus library
///   runs a helper to start one, and when that fails it loses the block that holds the helper's answer;
/// - the display's connection library hands the GL driver the display's refusal to answer about a window that
///   another program destroyed, and the driver loses it. This program never calls that library itself.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n"
           "leak:libxcb.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace dve {

void Diagnostics::report(const std::string& message)
{
    keep(message);
    if (const auto& sink = instance().sink)
        sink(message);
    else
        std::fputs((message + '\n').c_str(), stderr);
}

void Diagnostics::keep(const std::string& message)
{
    SideThread::forbid("reports");
    Diagnostics& diagnostics = instance();
    if (diagnostics.hasFailed())
        return;
    diagnostics.reportsUntilFailure.push_back(message);
    if (diagnostics.reportsUntilFailure.size() > keptReports) {
        diagnostics.reportsUntilFailure.pop_front();
        ++diagnostics.droppedReports;
    }
}

void Diagnostics::fail(const std::string& message)
{
    report(message);
    if (Diagnostics& diagnostics = instance(); !diagnostics.hasFailed())
        diagnostics.failure = message;
}

std::string Diagnostics::failureWithCauses() const
{
    if (!hasFailed())
        return {};
    std::string text;
    if (droppedReports > 0)
        text = fmt::format("({} earlier {} went to standard error only.)\n", droppedReports,
                           droppedReports == 1 ? "line" : "lines");
    return text + fmt::format("{}", fmt::join(reportsUntilFailure, "\n"));
}

void Diagnostics::showMessageBox(const std::string& title, const std::string& message)
{
    // Its failure only means that there is no display to show it on, and standard error has the text.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), wrapForBox(message).c_str(), nullptr);
}

std::string Diagnostics::wrapForBox(std::string_view message)
{
    std::vector<std::string_view> lines;
    for (std::string_view rest = message;;) {
        const std::size_t end = std::min(rest.find('\n'), rest.size());
        if (end <= boxColumns) {
            lines.push_back(rest.substr(0, end));
            if (end == rest.size())
                break;
            rest.remove_prefix(end + 1);
            continue;
        }
        // A space may stand just past the width, as it goes; a slash stays.
        const std::size_t space = rest.substr(0, boxColumns + 1).find_last_of(' ');
        const std::size_t slash = rest.substr(0, boxColumns).find_last_of('/');
        const std::size_t opening = space == std::string_view::npos   ? slash
                                    : slash == std::string_view::npos ? space
                                                                      : std::max(space, slash);
        std::size_t cut = opening != std::string_view::npos && opening > 0 ? opening + 1 : boxColumns;
        // Not inside a character that takes more than one byte.
        while (cut > 1 && (static_cast<unsigned char>(rest[cut]) & 0xC0) == 0x80)
            --cut;
        std::string_view line = rest.substr(0, cut);
        if (line.ends_with(' '))
            line.remove_suffix(1);
        lines.push_back(line);
        rest.remove_prefix(cut);
    }
    return fmt::format("{}", fmt::join(lines, "\n"));
}

void Diagnostics::reportEscaped(const std::exception& error)
{
    Diagnostics& diagnostics = instance();
    ++diagnostics.escapedErrors;
    // What fails in one frame usually fails in every frame after it, and says nothing new there.
    if (diagnostics._escapedTexts.contains(error.what()))
        return;
    if (diagnostics._escapedTexts.size() < escapedTextsKept)
        diagnostics._escapedTexts.insert(error.what());
    report(fmt::format("Uncaught error: {}", error.what()));
}

std::string Diagnostics::callStack()
{
    std::array<void*, 12> frames{};
    const int count = backtrace(frames.data(), frames.size());
    const std::unique_ptr<char*, decltype(&std::free)> symbols(backtrace_symbols(frames.data(), count),
                                                               std::free);
    std::string stack;
    for (int frame = 1; symbols && frame < count; ++frame)
        stack += fmt::format("\n\tat {}", symbols.get()[frame]);
    return stack;
}

std::size_t Diagnostics::memoryInUse()
{
    std::size_t mappedPages = 0;
    std::size_t residentPages = 0;
    std::ifstream("/proc/self/statm") >> mappedPages >> residentPages;
    return residentPages * static_cast<std::size_t>(sysconf(_SC_PAGESIZE));
}

} // namespace dve

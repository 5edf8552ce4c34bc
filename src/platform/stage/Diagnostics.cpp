#include "platform/stage/Diagnostics.h"

#include "foundation/SideThread.h"

#include <SDL_messagebox.h>
#include <array>
#include <cstdlib>
#include <execinfo.h>
#include <fmt/format.h>
#include <fstream>
#include <unistd.h>

#ifdef QUILLMOOR_SANITIZE
/// Blocks that libraries keep or lose by themselves, which the leak checker would blame on this program.
/// Every program reports through this file, so every one of them has the list. Each line names the library
/// whose own allocation it is, so that a leak of this program's still shows:
/// - the font patterns in Cairo's cache link their parts by offsets, which the leak checker cannot follow;
/// - SDL opens the session bus as any part of it starts. Where there is a display but no bus, the bus library
///   runs a helper to start one, and when that fails it loses the block that holds the helper's answer.
extern "C" const char* __lsan_default_suppressions()
{
    return "leak:libfontconfig.so\n"
           "leak:libdbus-1.so\n";
}

extern "C" const char* __lsan_default_options()
{
    return "print_suppressions=0";
}
#endif

namespace dve {

void Diagnostics::report(const std::string& message)
{
    SideThread::forbid("reports");
    if (const auto& sink = instance().sink)
        sink(message);
    else
        std::fputs((message + '\n').c_str(), stderr);
}

void Diagnostics::fail(const std::string& message)
{
    report(message);
    if (Diagnostics& diagnostics = instance(); !diagnostics.hasFailed())
        diagnostics.failure = message;
}

void Diagnostics::showMessageBox(const std::string& title, const std::string& message)
{
    // Its failure only means that there is no display to show it on, and standard error has the text.
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), message.c_str(), nullptr);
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

/*
 * Formats log entries and passes them to the registered appenders. The shared Log is in one of
 * three states: it queues entries until startup, hands them on once started, and drops everything
 * when disabled. The static calls of the class end in write, which formats the text and gives the
 * entry to Log::process. A Logger made for one class adds its own enabled switch in front of that
 * path.
 */
#include "engine/debug/Logger.h"

#include "engine/DVE.h"
#include "engine/debug/logViewer/UIAppender.h"
#include "foundation/SideThread.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

namespace {

struct Log {
    enum class State { Queueing, Started, Disabled };

    static Log& instance() { return Runtime::get<Log>(); }

    void process(LogEntry entry)
    {
        if (state == State::Queueing) {
            queue.push_back(std::move(entry));
            return;
        }
        const std::string reporter(entry.reporter.className());
        // An appender may register another, or disable the logger.
        for (const auto& appender : std::vector(appenders))
            appender->addLogMessage(entry.type, reporter, entry.message);
    }

    State state = State::Queueing;
    std::vector<Ref<ILogAppender>> appenders;
    std::vector<LogEntry> queue;
};

} // namespace

void Logger::write(Reporter reporter, std::string_view level, std::optional<std::string_view> method,
                   fmt::string_view text, fmt::format_args args)
{
    // Also when it is disabled, so that a debug build finds the breach in any configuration.
    SideThread::forbid("logs");
    // Returns before formatting, so a disabled logger costs no string work.
    if (isDisabled())
        return;
    std::string message = fmt::vformat(text, args);
    // Method "pop" and text "No screen." become "pop - No screen."; without a method the text
    // stands alone.
    if (method)
        message = fmt::format("{} - {}", *method, message);
    Log::instance().process(
        {reporter, std::string(method.value_or("")), std::move(message), std::string(level)});
}

void Logger::errorOrReport(Reporter reporter, std::string_view method, const std::string& logged,
                           const std::string& reported)
{
    if (isDisabled()) {
        Diagnostics::report(reported);
        return;
    }
    // The text goes in as an argument, so braces inside it are not read as placeholders.
    error(reporter, method, "{}", logged);
    Diagnostics::keep(reported);
}

void Logger::printCustom(Reporter reporter, std::string_view method, std::string_view text,
                         std::string_view level)
{
    write(reporter, level, method, "{}", fmt::make_format_args(text));
}

void Logger::registerListener(Ref<ILogAppender> appender)
{
    if (!isDisabled())
        Log::instance().appenders.push_back(std::move(appender));
}

void Logger::startup()
{
    // Also reached when disable was called before startup, which must not switch the log on again.
    if (DVE::IS_SHIPPING_BUILD || isDisabled()) {
        disable();
        return;
    }
    // The appenders are registered before the queue is drained, so they receive the early entries
    // too.
    registerListener(makeRef<TraceAppender>());
    registerListener(&Runtime::get<UIAppender>());

    Log& log = Log::instance();
    // Must precede the loop: while the state is Queueing, process would put each entry back into
    // the queue.
    log.state = Log::State::Started;
    for (LogEntry& entry : std::exchange(log.queue, {}))
        log.process(std::move(entry));
}

void Logger::disable()
{
    // Replaces the whole Log, which also releases the appenders and discards entries still queued.
    // No method here leaves the Disabled state again.
    Log::instance() = {.state = Log::State::Disabled};
}

bool Logger::isDisabled()
{
    return Log::instance().state == Log::State::Disabled;
}

std::string Logger::getCallStack()
{
    const std::string stack = isDisabled() ? std::string() : Diagnostics::callStack();
    // The placeholder covers both a disabled logger and a call stack that comes back empty.
    return stack.empty() ? "[no callstack available]" : stack;
}

void Logger::print(std::string_view text) const
{
    if (enabled)
        print(_owner, "{}", text);
}

void Logger::report(std::string_view level, std::string_view method, std::string_view text) const
{
    if (enabled)
        printCustom(_owner, method, text, level);
}

} // namespace dve

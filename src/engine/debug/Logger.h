#pragma once

#include "engine/debug/ILogAppender.h"
#include "engine/debug/LogEntry.h"

#include <optional>

namespace dve {

/// The one channel through which the engine reports: `Logger::warn(this, "pop", "No screen '{}'.", name)`.
///
/// Entries wait in a queue until `startup`. A disabled logger does not even format them.
class Logger {
public:
    template <class... Args>
    using Format = fmt::format_string<Args...>;

    template <class... Args>
    static void print(Reporter reporter, Format<Args...> text, Args&&... args)
    {
        write(reporter, LogEntry::MESSAGE, std::nullopt, text, fmt::make_format_args(loggable(args)...));
    }
    template <class... Args>
    static void info(Reporter reporter, std::string_view method, Format<Args...> text, Args&&... args)
    {
        write(reporter, LogEntry::INFO, method, text, fmt::make_format_args(loggable(args)...));
    }
    template <class... Args>
    static void debug(Reporter reporter, std::string_view method, Format<Args...> text, Args&&... args)
    {
        write(reporter, LogEntry::DEBUG, method, text, fmt::make_format_args(loggable(args)...));
    }
    template <class... Args>
    static void warn(Reporter reporter, std::string_view method, Format<Args...> text, Args&&... args)
    {
        write(reporter, LogEntry::WARNING, method, text, fmt::make_format_args(loggable(args)...));
    }
    template <class... Args>
    static void error(Reporter reporter, std::string_view method, Format<Args...> text, Args&&... args)
    {
        write(reporter, LogEntry::ERROR, method, text, fmt::make_format_args(loggable(args)...));
    }

    /// Says what a player must learn, such as why the game cannot start: where the log runs, as its error
    /// `logged`; else as the report `reported`, on standard error. Either way a failure's box shows
    /// `reported`.
    static void errorOrReport(Reporter reporter, std::string_view method, const std::string& logged,
                              const std::string& reported);

    static void printCustom(Reporter reporter, std::string_view method, std::string_view text,
                            std::string_view level);
    static void printHeader(Reporter reporter, std::string_view text) { print(reporter, "{}", text); }
    static void printFooter(Reporter reporter, std::string_view text) { print(reporter, "{}", text); }

    static void registerListener(Ref<ILogAppender> appender);
    /// Hands the queued entries on; in the shipping configuration it disables the logger instead.
    static void startup();
    /// Switches the logger off for good.
    static void disable();
    static bool isDisabled();

    static std::string getCallStack();

    /// A logger that reports for one class.
    explicit Logger(const Class& owner) : _owner(owner) {}

    void print(std::string_view text) const;
    void info(std::string_view method, std::string_view text) const { report(LogEntry::INFO, method, text); }
    void warn(std::string_view method, std::string_view text) const
    {
        report(LogEntry::WARNING, method, text);
    }
    void error(std::string_view method, std::string_view text) const
    {
        report(LogEntry::ERROR, method, text);
    }

    bool enabled = true;

private:
    /// A missing text is logged as "null", where formatting would fail.
    template <class Arg>
    static decltype(auto) loggable(Arg&& arg)
    {
        if constexpr (std::is_pointer_v<std::decay_t<Arg>> && std::is_convertible_v<Arg, const char*>) {
            const char* text = arg;
            return text ? text : "null";
        } else {
            return std::forward<Arg>(arg);
        }
    }

    static void write(Reporter reporter, std::string_view level, std::optional<std::string_view> method,
                      fmt::string_view text, fmt::format_args args);

    void report(std::string_view level, std::string_view method, std::string_view text) const;

    Reporter _owner;
};

} // namespace dve

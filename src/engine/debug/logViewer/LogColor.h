#pragma once

#include <string_view>

namespace dve {

/// The colour in which the log viewer shows each level, as "#RRGGBB".
struct LogColor {
    static constexpr std::string_view DEBUG = "#DDDDDD";
    static constexpr std::string_view INFO = "#BBBBBB";
    static constexpr std::string_view WARN = "#FF6600";
    static constexpr std::string_view ERROR = "#FF0000";
    static constexpr std::string_view MESSAGE = "#FFFFFF";
    static constexpr std::string_view CMD = "#00DD00";

    /// An unknown level gets the colour of plain messages.
    static std::string_view getColor(std::string_view level);
};

} // namespace dve

/*
 * Finds the colour of a log level by exact, case-sensitive comparison with a small constant table.
 */
#include "engine/debug/logViewer/LogColor.h"

#include "engine/debug/LogEntry.h"

namespace dve {

std::string_view LogColor::getColor(std::string_view level)
{
    // "CMD" is the level under which LogViewer::echo logs typed lines.
    static constexpr std::pair<std::string_view, std::string_view> colors[] = {
        {LogEntry::DEBUG, DEBUG}, {LogEntry::INFO, INFO},       {LogEntry::WARNING, WARN},
        {LogEntry::ERROR, ERROR}, {LogEntry::MESSAGE, MESSAGE}, {"CMD", CMD}};
    for (const auto& [name, color] : colors)
        if (name == level)
            return color;
    return MESSAGE;
}

} // namespace dve

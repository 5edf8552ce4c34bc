#pragma once

#include "engine/debug/ILogAppender.h"

#include <cstdio>
#include <fmt/format.h>

namespace quillmoor {

/// Shows the log in the terminal from which a developer started the game. The box of a failed start shows the
/// reports, as the shipping game's does, and not the log.
class StandardErrorAppender final : public dve::Object, public dve::ILogAppender {
public:
    void addLogMessage(const std::string& level, const std::string& reporter,
                       const std::string& message) override
    {
        std::fputs(fmt::format("{}: {} - {}\n", level, reporter, message).c_str(), stderr);
    }
};

} // namespace quillmoor

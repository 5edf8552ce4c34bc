#pragma once

#include "engine/debug/ILogAppender.h"
#include "platform/stage/Diagnostics.h"

#include <fmt/format.h>

namespace quillmoor {

/// Shows the log in the terminal from which a developer started the game. The log says why a start failed,
/// and so goes where the reports go, which the box of a failed start shows.
class StandardErrorAppender final : public dve::Object, public dve::ILogAppender {
public:
    void addLogMessage(const std::string& level, const std::string& reporter,
                       const std::string& message) override
    {
        dve::Diagnostics::report(fmt::format("{}: {} - {}", level, reporter, message));
    }
};

} // namespace quillmoor

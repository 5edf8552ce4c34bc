#pragma once

#include "foundation/Object.h"

namespace dve {

/// A sink for log entries. One that is also a per-frame object keeps its frames while the game is paused.
class ILogAppender {
    DVE_INTERFACE(ILogAppender, "com.dorvik.engine.debug.ILogAppender")

public:
    virtual void addLogMessage(const std::string& level, const std::string& reporter,
                               const std::string& message) = 0;
};

/// Accepts every entry and does nothing with it.
class TraceAppender final : public Object, public ILogAppender {
public:
    void addLogMessage(const std::string&, const std::string&, const std::string&) override {}
};

} // namespace dve

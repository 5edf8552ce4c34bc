#pragma once

#include "engine/debug/ILogAppender.h"
#include "foundation/Ref.h"

namespace dve {

class KeyboardEvent;
class LogViewer;

/// Hands the log to the log viewer, and shows or hides that when the console's hot key goes down.
class UIAppender final : public Object, public ILogAppender {
public:
    UIAppender();

    void addLogMessage(const std::string& level, const std::string& reporter,
                       const std::string& message) override;
    void toggleViewer();

private:
    void onKeyDown(KeyboardEvent& event);

    Ref<LogViewer> _logViewer;
};

} // namespace dve

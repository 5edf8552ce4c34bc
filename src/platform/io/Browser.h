#pragma once

#include "foundation/Runtime.h"

#include <cstddef>
#include <deque>
#include <string>

namespace dve {

class SystemBrowser;

/// Opens web pages outside the program.
class Browser {
public:
    using DefaultForm = SystemBrowser;

    static Browser& instance();

    virtual ~Browser() = default;

    /// False when the address is not http or https, or no browser could be started. It never throws.
    bool open(const std::string& address);

private:
    virtual bool show(const std::string& address) = 0;
};

/// The user's browser, started without a shell.
class SystemBrowser final : public Browser {
    bool show(const std::string& address) override;
};

/// Only notes the addresses, for tests and the driver. A game that is played for long opens pages without
/// end, so it keeps their count and the latest few: what it holds does not grow with the play.
class RecordingBrowser final : public Browser {
public:
    static constexpr std::size_t addressesKept = 16;

    /// The latest `addressesKept` addresses, oldest first.
    std::deque<std::string> opened;
    /// All that have been opened.
    std::size_t openedCount = 0;

private:
    bool show(const std::string& address) override;
};

} // namespace dve

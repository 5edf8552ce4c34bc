#pragma once

#include "foundation/Runtime.h"

#include <string>
#include <vector>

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

/// Only notes the addresses, for tests and the driver.
class RecordingBrowser final : public Browser {
public:
    std::vector<std::string> opened;

private:
    bool show(const std::string& address) override;
};

} // namespace dve

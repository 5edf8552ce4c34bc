#pragma once

#include "foundation/Runtime.h"

#include <string>

namespace dve {

/// What the platform tells about the machine. Tests change it to stand for another.
struct DeviceInfo {
    static DeviceInfo& instance() { return Runtime::get<DeviceInfo>(); }

    std::string osName = "Linux";
    bool isPhoneOrTablet = false;
    /// The stage's logical size, not the monitor's: the game lays itself out by it.
    int screenResolutionX = 1920;
    int screenResolutionY = 1080;
    double screenDpi = 96;
    /// The security sandbox in which the program runs.
    std::string sandboxType = "application";
    /// The address from which the program was loaded.
    std::string applicationUrl = "app:/";
};

} // namespace dve

#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace dve {

struct BuildVersion {
    static constexpr std::string_view BUILD_NUMBER = "source";
};

/// The kinds of application in which the engine can find itself.
struct VersionType {
    static constexpr std::string_view DESKTOP_SHELL = "desktop";
    static constexpr std::string_view UI_FRAMEWORK = "framework";
    static constexpr std::string_view PLAIN = "plain";
};

/// The version of a host's UI framework, read from a text such as "4.6.0.23201".
struct UiFrameworkVersion {
    explicit UiFrameworkVersion(std::string dottedText);

    const std::string& toString() const { return _text; }

    std::uint32_t major = 0;
    std::uint32_t minor = 0;
    std::uint32_t update = 0;
    std::uint32_t build = 0;

private:
    std::string _text;
};

/// What the engine runs in; its text form is the start-up banner.
struct VersionDetails {
    std::string toString() const;

    std::string type;
    std::optional<UiFrameworkVersion> uiFrameworkVersion;
};

struct VersionUtil {
    /// No UI framework hosts the engine on this platform, so the kind is always the plain one.
    static VersionDetails checkVersion() { return {std::string(VersionType::PLAIN), std::nullopt}; }
};

} // namespace dve

#include "engine/VersionDetails.h"

#include "foundation/Strings.h"
#include "foundation/values/Numbers.h"
#include "platform/stage/DeviceInfo.h"

#include <fmt/format.h>

namespace dve {

UiFrameworkVersion::UiFrameworkVersion(std::string dottedText) : _text(std::move(dottedText))
{
    std::vector<std::string> parts = split(_text, '.');
    parts.resize(4);
    major = toUint32(stringToNumber(parts[0]));
    minor = toUint32(stringToNumber(parts[1]));
    update = toUint32(stringToNumber(parts[2]));
    build = toUint32(stringToNumber(parts[3]));
}

std::string VersionDetails::toString() const
{
    const std::string framework = uiFrameworkVersion ? " (" + uiFrameworkVersion->toString() + ")" : "";
    return fmt::format("Kavora (DVE Fork) - {} - {}{} - {}", BuildVersion::BUILD_NUMBER, type, framework,
                       DeviceInfo::instance().sandboxType);
}

} // namespace dve

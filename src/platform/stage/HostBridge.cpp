/*
 * Runs a host's function by name and turns a missing function or a none value into null.
 */
#include "platform/stage/HostBridge.h"

namespace dve {

Value HostBridge::call(const std::string& name) const
{
    const auto found = functions.find(name);
    const Value answer = found == functions.end() ? Value() : found->second();
    return answer.isNone() ? Value(nullptr) : answer;
}

} // namespace dve

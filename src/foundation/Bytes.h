/*
 * Converts between text and raw bytes: `asText` only views the bytes, which must outlive the view,
 * while `toBytes` copies.
 */
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace dve {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline std::string_view asText(ByteSpan bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

inline Bytes toBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}

} // namespace dve

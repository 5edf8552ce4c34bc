/*
 * Gives data the read-only length of a byte list, and its text form.
 */
#include "foundation/values/ByteArray.h"

namespace dve {

void ByteArray::describe(ClassBuilder<ByteArray>& type)
{
    type.named("ByteArray").extends<Object>().property("length", &ByteArray::length);
}

std::string ByteArray::toString() const
{
    constexpr std::string_view byteOrderMark = "\xEF\xBB\xBF";
    const std::string_view text = asText(bytes);
    // Without the cut, the mark would stand before the first real character of the text.
    return std::string(text.starts_with(byteOrderMark) ? text.substr(byteOrderMark.size()) : text);
}

} // namespace dve

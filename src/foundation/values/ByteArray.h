#pragma once

#include "foundation/Bytes.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

/// A byte buffer that is shared, and that a `Value` can hold.
class ByteArray final : public Object {
    DVE_CLASS(ByteArray)

public:
    ByteArray() = default;
    explicit ByteArray(Bytes bytes) : bytes(std::move(bytes)) {}

    std::size_t length() const { return bytes.size(); }
    /// Empties the buffer and frees its memory.
    void clear() { bytes = Bytes(); }

    /// The bytes as UTF-8 text, without a byte order mark.
    std::string toString() const override;

    Bytes bytes;
};

} // namespace dve

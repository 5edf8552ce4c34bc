#pragma once

#include "foundation/Bytes.h"
#include "foundation/reflection/Reflection.h"

namespace dve {

/// An asset compiled into the program. It can make its content again at any time, so that nobody needs to
/// keep a copy.
class EmbeddedAsset final : public Object {
    DVE_CLASS(EmbeddedAsset)

public:
    // The bytes are not copied: they have to last as long as the program.

    /// Its content is a `ByteArray`.
    static Ref<EmbeddedAsset> ofBytes(ByteSpan file);
    /// Its content is the `BitmapData` of an image file.
    static Ref<EmbeddedAsset> ofImage(ByteSpan file);

    explicit EmbeddedAsset(std::function<Value()> make) : _make(std::move(make)) {}

    /// A new copy of the content.
    Value instantiate() const { return _make(); }

private:
    std::function<Value()> _make;
};

} // namespace dve

#pragma once

#include "engine/resource/Resource.h"
#include "foundation/values/ByteArray.h"
#include "platform/display/Bitmap.h"

namespace dve {

/// A picture: decoded pixels, or the bytes of a compressed texture. It owns its pixels.
class ImageResource final : public Resource {
    DVE_CLASS(ImageResource)

public:
    /// Whether the location's extension is that of a compressed texture, ".gtex".
    static bool isCompressedLocation(const std::string& location);

    /// Null until loaded, after `dispose`, and for a compressed texture.
    const Ref<BitmapData>& bitmapData() const { return _pixels; }
    /// Of the decoded pixels, also after `dispose` has freed them.
    Point size() const { return _size; }
    /// For `decodeCompressedTexture`; null unless the content came as a compressed texture.
    const Ref<ByteArray>& compressedData() const { return _compressedData; }
    /// A new display object over the pixels; null without them.
    Ref<Bitmap> image() const;

    /// Takes a `BitmapData`, any display object, or a `ByteArray`.
    void initialize(const Value& content) override;
    void dispose() override;

    /// Whether bytes are to be kept as a compressed texture rather than decoded.
    bool isCompressedImage = false;

private:
    bool onContentReady(const Value& content) override;
    void replacePixels(Ref<BitmapData> pixels);

    Ref<BitmapData> _pixels;
    Point _size;
    Ref<ByteArray> _compressedData;
};

} // namespace dve

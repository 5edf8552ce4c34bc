#pragma once

#include "foundation/Bytes.h"
#include "foundation/events/Signal.h"
#include "platform/gpu/texture/TextureSource.h"

#include <optional>

namespace dve {

struct TextureOptions {
    /// Whether coordinates outside 0 to 1 tile the picture, instead of stretching its edge.
    bool repeat = false;
    /// Pixels to one unit of the stage.
    double scale = 1;
};

/// A part of a texture, in that texture's units.
struct TextureRegion {
    Rectangle area;
    /// The untrimmed picture, relative to the top-left corner of the upright pixels.
    std::optional<Rectangle> frame;
    /// Whether the picture is stored turned clockwise by a quarter.
    bool rotated = false;
};

/// A picture that the GPU can draw: all of a `TextureSource`, or a part. It needs no context until it is
/// drawn, and comes back by itself when the context is lost.
class Texture final : public Object {
    DVE_CLASS(Texture)

public:
    /// Copies the pixels, so the bitmap may change or go. A disposed one is a `RangeError`.
    static Ref<Texture> fromBitmap(const BitmapData& bitmap, TextureOptions options = {});
    /// From the bytes of a ".gtex" file; a `FormatError` if they are damaged.
    static Ref<Texture> fromCompressed(ByteSpan file, TextureOptions options = {});

    explicit Texture(Ref<TextureSource> source, double scale = 1);

    /// Another texture over the same pixels, with a disposal of its own.
    Ref<Texture> view() const;
    /// The same for a part, turned upright.
    Ref<Texture> view(const TextureRegion& region) const;

    /// The size of the untrimmed picture.
    double width() const { return _size.x; }
    double height() const { return _size.y; }
    Point size() const { return _size; }
    bool repeats() const { return _source->repeats(); }

    TextureSource& source() const { return *_source; }
    /// Where the pixels lie within the untrimmed picture.
    const Rectangle& content() const { return _content; }
    /// From coordinates of 0 to 1 across the content to the same across the source.
    const Matrix& toSource() const { return _toSource; }
    /// The same for the content of a part of this texture.
    Matrix toSource(const Rectangle& area) const;

    /// Tells the listeners, once, that this user is done. The texture stays drawable: its memory goes with
    /// the last reference to its source.
    void dispose();
    bool isDisposed() const { return _isDisposed; }

    Signal<Texture&> disposed;

private:
    Ref<TextureSource> _source;
    Point _size;
    Rectangle _content;
    Matrix _toSource;
    bool _isDisposed = false;
};

} // namespace dve

/*
 * Creates textures from bitmaps or compressed files and derives views from them. A view shares the
 * `TextureSource` but has its own size, content rectangle and matrix into the source. Because each
 * matrix is built on that of the texture it was taken from, views of views work too.
 */
#include "platform/gpu/texture/Texture.h"

#include "platform/display/ImageCodec.h"

namespace dve {

namespace {

/// From the upright picture to one that is turned clockwise, both as unit squares.
constexpr Matrix quarterTurn{0, 1, -1, 0, 1, 0};

Ref<Texture> textureOver(Ref<const BitmapData> pixels, TextureOptions options)
{
    return makeRef<Texture>(makeRef<TextureSource>(std::move(pixels), options.repeat), options.scale);
}

} // namespace

void Texture::describe(ClassBuilder<Texture>& type)
{
    type.named("Texture").property("width", &Texture::width).property("height", &Texture::height);
}

Ref<Texture> Texture::fromBitmap(const BitmapData& bitmap, TextureOptions options)
{
    if (bitmap.pixels().empty())
        throw RangeError("A texture cannot be made of a disposed bitmap.");
    const Ref<BitmapData> copy = bitmap.clone();
    copy->noticeOpacity();
    return textureOver(copy, options);
}

Ref<Texture> Texture::fromCompressed(ByteSpan file, TextureOptions options)
{
    return textureOver(decodeCompressedTexture(file), options);
}

Texture::Texture(Ref<TextureSource> source, double scale)
    : _source(std::move(source)),
      _size(_source->pixels().rect().size() / scale), _content{0, 0, _size.x, _size.y}
{
}

Ref<Texture> Texture::view() const
{
    // The constructor's measurements assume a scale of 1, so all three are overwritten.
    auto view = makeRef<Texture>(_source);
    view->_size = _size;
    view->_content = _content;
    view->_toSource = _toSource;
    return view;
}

Ref<Texture> Texture::view(const TextureRegion& region) const
{
    // A rotated area of 30 by 50 holds an upright picture of 50 by 30.
    const Point upright = region.rotated ? Point{region.area.height, region.area.width} : region.area.size();
    const Rectangle frame = region.frame.value_or(Rectangle{0, 0, upright.x, upright.y});

    auto view = makeRef<Texture>(_source);
    view->_size = frame.size();
    // A frame that starts at (-5, -3) puts the pixels at (5, 3) within the untrimmed picture.
    view->_content = {-frame.x, -frame.y, upright.x, upright.y};
    // The turn comes first, while coordinates still run from 0 to 1: the upright top left (0, 0)
    // goes to (1, 0), the stored top right.
    view->_toSource = (region.rotated ? quarterTurn : Matrix()).then(toSource(region.area));
    return view;
}

Matrix Texture::toSource(const Rectangle& area) const
{
    // For an area from x = 10 to 30 in a content 100 wide that starts at 0, coordinates 0 to 1
    // become 0.1 to 0.3, and then pass through this texture's own matrix.
    return Matrix{area.width, 0, 0, area.height, area.x - _content.x, area.y - _content.y}
        .scale(1 / _content.width, 1 / _content.height)
        .then(_toSource);
}

void Texture::dispose()
{
    // A listener may drop the last other reference while the signal, a member of this object, is
    // still dispatching. The flag is set before that, so a nested call tells nobody again.
    const Ref<Texture> keepAlive = this;
    if (!std::exchange(_isDisposed, true))
        disposed.dispatch(*this);
}

} // namespace dve

/*
 * Turns bitmaps, other display objects and image bytes into pixels that the resource owns, or
 * keeps the bytes of a compressed texture. What is decoded already goes straight to
 * onContentReady, while ordinary image bytes take the base's delayed decode. isCompressedImage has
 * to be set before initialize, which reads it to choose between the two.
 */
#include "engine/resource/ImageResource.h"

#include "foundation/Strings.h"

namespace dve {

namespace {

/// Framed by the object's own bounds, so that its position, scale and rotation cut nothing off.
Ref<BitmapData> pictureOf(DisplayObject& object)
{
    const Rectangle bounds = object.getBounds(&object);
    const auto picture = makeRef<BitmapData>(toInt32(bounds.width), toInt32(bounds.height), true, 0);
    // Moves the top left corner of the bounds to the picture's origin: with bounds.x at -10,
    // everything shifts right by 10.
    picture->draw(object, {.matrix = {.tx = -bounds.x, .ty = -bounds.y}});
    return picture;
}

} // namespace

void ImageResource::describe(ClassBuilder<ImageResource>& type)
{
    type.named("com.dorvik.engine.resource.ImageResource")
        .editorData("extensions", "jpg,png,gif,gtex")
        .extends<Resource>()
        .property("bitmapData", &ImageResource::bitmapData)
        .property("compressedData", &ImageResource::compressedData)
        .property("image", &ImageResource::image)
        .field("isCompressedImage", &ImageResource::isCompressedImage);
}

bool ImageResource::isCompressedLocation(const std::string& location)
{
    // The query of an address is no part of the file's name.
    return toLowerCase(location.substr(0, location.find('?'))).ends_with(".gtex");
}

Ref<Bitmap> ImageResource::image() const
{
    return _pixels ? makeRef<Bitmap>(_pixels) : nullptr;
}

void ImageResource::initialize(const Value& content)
{
    // Must come before the test for DisplayObject, which a Bitmap also is: its pixels are taken
    // over as they are, not drawn into a new picture.
    if (const Bitmap* bitmap = content.as<Bitmap>())
        processLoadedContent(bitmap->bitmapData());
    else if (DisplayObject* object = content.as<DisplayObject>())
        processLoadedContent(pictureOf(*object));
    else if (content.as<BitmapData>() || (isCompressedImage && content.as<ByteArray>()))
        processLoadedContent(content);
    else
        Resource::initialize(content);
}

void ImageResource::dispose()
{
    replacePixels(nullptr);
    if (_compressedData)
        _compressedData->clear();
    // Drops a decode still under way, which would otherwise bring in new pixels after this.
    Resource::dispose();
}

bool ImageResource::onContentReady(const Value& content)
{
    // Content that is no BitmapData gives null here, so a compressed texture frees the former
    // pixels and sets the size to zero.
    replacePixels(content.as<BitmapData>());
    _size = _pixels ? _pixels->rect().size() : Point();
    if (ByteArray* compressed = content.as<ByteArray>()) {
        _compressedData = compressed;
        return true;
    }
    return static_cast<bool>(_pixels);
}

void ImageResource::replacePixels(Ref<BitmapData> pixels)
{
    // Giving the same pixels again must not dispose of them, as they stay in use.
    if (_pixels && _pixels != pixels)
        _pixels->dispose();
    _pixels = std::move(pixels);
}

} // namespace dve

/*
 * Renders the present frame into a texture behind a framebuffer and copies it out as an opaque
 * bitmap. Both captures go through draw, which builds the target again only when the size differs
 * from the last one. Losing the context resets that size, so the next draw starts with a new
 * target.
 */
#include "platform/stage/OffscreenView.h"

#include "platform/stage/Stage.h"

#include <GLES2/gl2.h>
#include <GLES2/gl2ext.h>

namespace dve {

Ref<BitmapData> OffscreenView::capture()
{
    return capture(Stage::instance().stageWidth(), Stage::instance().stageHeight());
}

Ref<BitmapData> OffscreenView::capture(int width, int height)
{
    auto picture = makeRef<BitmapData>(width, height, false);
    draw(width, height);

    // GL counts rows from the bottom.
    const auto pixels = picture->pixelsForWriting();
    // For a height of 3, picture rows 0, 1 and 2 come from GL rows 2, 1 and 0. RGBA in unsigned
    // bytes is the pair that ES 2 guarantees for reading, hence the swap afterwards.
    for (int row = 0; row < height; ++row)
        glReadPixels(0, height - 1 - row, width, 1, GL_RGBA, GL_UNSIGNED_BYTE, &pixels[row * width]);
    swapRedAndBlue(pixels);
    // A window has no alpha, whatever blending has left there.
    for (std::uint32_t& pixel : pixels)
        pixel |= 0xFF000000;
    return picture;
}

void OffscreenView::draw(int width, int height)
{
    if (_targetSize != Point(width, height))
        prepareTarget(width, height);
    _window.compositor().drawFrame(_targetSize);
    glFinish();
}

void OffscreenView::loseContext()
{
    // These names mean nothing in the new context, where zero makes prepareTarget generate others.
    _framebuffer = _texture = 0;
    _targetSize = {};
    _window.replaceContext();
}

void OffscreenView::prepareTarget(int width, int height)
{
    if (!_framebuffer) {
        glGenFramebuffers(1, &_framebuffer);
        glGenTextures(1, &_texture);
    }
    // The order of channels that windows have, so that the driver takes the same paths.
    const GLenum format = _window.compositor().device().hasBgra() ? GL_BGRA_EXT : GL_RGBA;
    glBindTexture(GL_TEXTURE_2D, _texture);
    // The null pointer reserves storage without filling it. A new size replaces the storage under
    // the same texture name.
    glTexImage2D(GL_TEXTURE_2D, 0, format, width, height, 0, format, GL_UNSIGNED_BYTE, nullptr);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE)
        throw Error(
            fmt::format("The graphics driver cannot draw a picture of {} by {} pixels.", width, height));
    _targetSize = Point(width, height);
}

} // namespace dve

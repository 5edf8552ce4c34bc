/*
 * Hands the GPU texture to its device for deletion, if that device still lives.
 */
#include "platform/gpu/texture/TextureSource.h"

#include "platform/gpu/gl/GlDevice.h"

namespace dve {

TextureSource::~TextureSource()
{
    if (_device)
        _device->discardTexture(_handle);
}

} // namespace dve

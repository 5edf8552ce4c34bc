/*
 * Wraps bytes built into the program in a function that makes a fresh value at each call.
 */
#include "engine/resource/EmbeddedAsset.h"

#include "foundation/values/ByteArray.h"
#include "platform/display/ImageCodec.h"

namespace dve {

void EmbeddedAsset::describe(ClassBuilder<EmbeddedAsset>& type)
{
    type.named("com.dorvik.engine.resource.EmbeddedAsset").extends<Object>();
}

Ref<EmbeddedAsset> EmbeddedAsset::ofBytes(ByteSpan file)
{
    return makeRef<EmbeddedAsset>([file] { return makeRef<ByteArray>(Bytes(file.begin(), file.end())); });
}

Ref<EmbeddedAsset> EmbeddedAsset::ofImage(ByteSpan file)
{
    // Only the span is captured, so the image is decoded anew for each instance.
    return makeRef<EmbeddedAsset>([file] { return decodeImage(file); });
}

} // namespace dve

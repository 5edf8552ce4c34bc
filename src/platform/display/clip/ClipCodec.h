#pragma once

#include "foundation/Bytes.h"
#include "platform/display/clip/Clip.h"

namespace dve {

/// Reads a ".vclip" file (docs/formats/vclip.md) and gives its root clip, whose `library` holds the file's
/// symbols. A file that is malformed, cyclic, or absurdly deep or large is a `FormatError`.
Ref<Clip> decodeClip(ByteSpan file);

} // namespace dve

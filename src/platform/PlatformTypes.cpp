/*
 * Hands the bitmap, stage, clip, text and input event types to the registry it is given, one call
 * for each group, and keeps nothing itself.
 */
#include "platform/PlatformTypes.h"

#include "foundation/reflection/ClassRegistry.h"
#include "platform/display/Bitmap.h"
#include "platform/display/clip/Clip.h"
#include "platform/stage/Stage.h"
#include "platform/text/TextField.h"

namespace dve {

void registerPlatformTypes(ClassRegistry& registry)
{
    registry.add<Bitmap, BitmapData, Sprite, Stage>();
    registry.add<Clip, ClipLibrary, ClipSymbol>();
    registry.add<TextField, TextFormat>();
    registry.add<KeyboardEvent, MouseEvent>();
}

} // namespace dve

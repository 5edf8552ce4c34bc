/*
 * Loads a vector clip file and gives out instances of its symbols. Decoded content reaches
 * onContentReady, which keeps the root clip and its symbol table; the lookups by name then read
 * that table. The two walks over nested clips use only the clip passed in, not the loaded one.
 */
#include "engine/resource/ClipResource.h"

#include "engine/util/ClipUtil.h"
#include "platform/display/clip/ClipCodec.h"

namespace dve {

void ClipResource::describe(ClassBuilder<ClipResource>& type)
{
    using Self = ClipResource;
    type.named("com.dorvik.engine.resource.ClipResource")
        .editorData("extensions", "vclip")
        .extends<Resource>()
        .property("clip", &Self::clip)
        .property("codeDomain", &Self::codeDomain, &Self::setCodeDomain)
        .editorIgnore()
        .method("getExportedAsset", &Self::getExportedAsset)
        .method("getAssetClass", &Self::getAssetClass)
        .method("findMaxFrames", &Self::findMaxFrames)
        .method("advanceChildClips", &Self::advanceChildClips);
}

ClipSymbol* ClipResource::getAssetClass(const std::string& name) const
{
    if (!_codeDomain)
        throw Error("not initialized");
    return _codeDomain->find(name);
}

Ref<DisplayObject> ClipResource::getExportedAsset(const std::string& name) const
{
    const ClipSymbol* symbol = getAssetClass(name);
    return symbol ? symbol->instantiate() : nullptr;
}

int ClipResource::findMaxFrames(const Clip* parent, int currentMax) const
{
    ClipUtil::forEachNestedClip(
        parent, [&](Clip& nested) { currentMax = std::max(currentMax, nested.totalFrames()); });
    return currentMax;
}

void ClipResource::advanceChildClips(const Clip* parent, int frame) const
{
    ClipUtil::forEachNestedClip(parent, [frame](Clip& nested) {
        // Frames count from 1, so the remainder is taken from zero: frame 12 in a clip of 5 frames
        // gives 11 % 5 + 1 = 2, and frame 5 stays 5. A frame below 1 counts as 1.
        nested.gotoAndStop((std::max(frame, 1) - 1) % nested.totalFrames() + 1);
    });
}

void ClipResource::initialize(const Value& content)
{
    // A clip that is decoded already is taken at once; bytes go through the base, which calls
    // decode later.
    if (content.as<Clip>())
        processLoadedContent(content);
    else
        Resource::initialize(content);
}

bool ClipResource::onContentReady(const Value& content)
{
    _clip = content.as<Clip>();
    // A clip without a library leaves the former table in place, including one given through
    // setCodeDomain.
    if (_clip && _clip->library)
        _codeDomain = _clip->library;
    ++_revision;
    return static_cast<bool>(_clip);
}

Value ClipResource::decode(ByteSpan file) const
{
    return decodeClip(file);
}

} // namespace dve

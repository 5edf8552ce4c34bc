#pragma once

#include "engine/resource/Resource.h"
#include "platform/display/clip/Clip.h"

namespace dve {

/// A vector clip file: its root clip, and the table of symbols from which more instances can be made.
class ClipResource final : public Resource {
    DVE_CLASS(ClipResource)

public:
    /// Null until loaded.
    const Ref<Clip>& clip() const { return _clip; }
    /// The file's symbols. They are data: a clip file brings no code.
    const Ref<ClipLibrary>& codeDomain() const { return _codeDomain; }
    void setCodeDomain(Ref<ClipLibrary> symbols) { _codeDomain = std::move(symbols); }
    /// Grows with each new content, so that pictures of the former one are not taken for current.
    int revision() const { return _revision; }

    /// These two give null for a name that the file does not have, and throw without a `codeDomain`.
    ClipSymbol* getAssetClass(const std::string& name) const;
    Ref<DisplayObject> getExportedAsset(const std::string& name) const;

    // These two go down only through children that are clips, and leave the given clip itself out.

    /// The greatest number of frames among the nested clips, and at least `currentMax`.
    int findMaxFrames(const Clip* parent, int currentMax) const;
    /// Stops every nested clip at the frame, which wraps round in a shorter one.
    void advanceChildClips(const Clip* parent, int frame) const;

    /// Takes a `Clip` or a `ByteArray`.
    void initialize(const Value& content) override;

private:
    bool onContentReady(const Value& content) override;
    Value decode(ByteSpan file) const override;

    Ref<Clip> _clip;
    Ref<ClipLibrary> _codeDomain;
    int _revision = 0;
};

} // namespace dve

#pragma once

#include "engine/resource/JSONResource.h"
#include "rendering2D/spritesheet/dividers/ISpriteSheetNamedFramesDivider.h"
#include "rendering2D/spritesheet/dividers/PackedFrameList.h"

namespace dve {

/// Divides an atlas as its JSON frame list says. Each file is parsed once, for all of its dividers; a
/// malformed one is reported then, and has no frames.
class TexturePackerSheetDivider : public Object, public ISpriteSheetNamedFramesDivider {
    DVE_CLASS(TexturePackerSheetDivider)

public:
    JSONResource* resource() const { return _resource.get(); }
    void setResource(Ref<JSONResource> resource);
    ISpriteSheet* owningSheet() const override { return _owningSheet.get(); }
    void setOwningSheet(ISpriteSheet* sheet) override;

    bool isLoaded() override;
    int frameCount() const override { return _frames ? static_cast<int>(_frames->size()) : 0; }
    /// These two take a negative index for 0, and answer (0, 0, 1, 1) for a frame that there is not.
    Rectangle getFrameArea(int index) override;
    std::optional<Rectangle> getFrameAreaUnTrimmed(int index) override;
    Text getFrameNameByIndex(int index, bool withExtension = false) const override;
    std::optional<Rectangle> getFrameByName(const std::string& name) override;
    int getFrameIndexByName(const std::string& name) override;
    bool isFrameAreaRotated(int index) const override;

    /// How a picture of `size` pixels falls short of the frames that the loaded list names: "is 1x1 pixels,
    /// too small for the frames that A.json names, which need 4x2". Nothing if it holds them; a file that is
    /// no frame list names none.
    static std::optional<std::string> shortfallOf(const JSONResource& list, Point size);
    /// How many frames the loaded list names; none for a file that is no frame list.
    static int frameCountOf(const JSONResource& list);

    Ref<ISpriteSheetDivider> clone() const override;
    ISpriteSheetDivider* copy(ISpriteSheetDivider* target) const override;
    void destroy() override;

private:
    void buildFrames();
    void onResourceReady();
    void onResourceUpdated();
    /// Null when the index is out of range.
    const CoordinateDataVO* frameAt(int index) const;

    std::shared_ptr<const PackedFrameList> _frames;
    Ref<JSONResource> _resource;
    Weak<ISpriteSheet> _owningSheet;
};

} // namespace dve

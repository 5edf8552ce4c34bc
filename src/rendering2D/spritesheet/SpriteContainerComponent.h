#pragma once

#include "engine/entity/EntityComponent.h"
#include "rendering2D/Modifier.h"
#include "rendering2D/spritesheet/FrameList.h"
#include "rendering2D/spritesheet/FrameNote.h"
#include "rendering2D/spritesheet/ISpriteSheet.h"

namespace dve {

/// The base of every sheet: a list of frames, built when it is first needed from what `getSourceFrames`
/// gives.
///
/// The list is the sheet's own even where the frames are shared, so its modifiers and its cap reach no other.
class SpriteContainerComponent : public EntityComponent, public virtual ISpriteFrames {
    DVE_CLASS(SpriteContainerComponent)

public:
    const ModifierList& modifiers() const { return _modifiers; }
    /// They run over a copy of each bitmap frame.
    void setModifiers(ModifierList modifiers);

    bool isLoaded() override { return frames.has_value(); }
    Point center() const override { return *_center; }
    void setCenter(std::optional<Point> center) override;
    bool centered() const override { return _defaultCenter; }

    double degreesPerDirection() const { return 360 / directionCount(); }
    /// Of all directions together.
    int rawFrameCount();
    int frameCount() override { return toInt32(rawFrameCount() / directionCount()); }
    void setFrameCount(int count) override;
    /// With one direction, an index that is out of range gives frame 0.
    BitmapData* getFrame(int index, double direction = 0) override;

    /// How many directions the list holds; anything below 1 counts as 1.
    double directionsPerFrame = 1;

protected:
    /// For a sheet that is not cut from an image, so that these two are not written to XML.
    template <class Sheet>
    static void describeSheetSource(ClassBuilder<Sheet>& type)
    {
        type.property("imageData", &Sheet::imageData, &Sheet::setImageData)
            .editorIgnore()
            .property("divider", &Sheet::divider, &Sheet::setDivider)
            .typeHint("dynamic")
            .editorIgnore();
    }

    /// None while there is nothing to build from. The base throws.
    virtual std::optional<FrameList> getSourceFrames();
    virtual void buildFrames();
    /// Forgets the list without disposing anything.
    virtual void deleteFrames();
    void rebuildFrames();
    virtual BitmapData* getRawFrame(int index);
    /// Makes the renderers of the entity ask for their frames again.
    void resetOwner() const;

    /// Where the list holds a frame of the nearest direction; none if it holds no such frame, or is not
    /// loaded.
    std::optional<int> rawIndexOf(int index, double direction);
    /// Of the list as it is: frame 0 for an index that is out of range, and null if there is none.
    Object* frameAt(int rawIndex) const;
    /// Where `frameAt` looks in a list that is not empty.
    int positionInList(int rawIndex) const
    {
        return rawIndex >= 0 && rawIndex < std::ssize(*frames) ? rawIndex : 0;
    }

    std::optional<FrameList> frames;
    Live<Point> _center;
    bool _defaultCenter = true;

private:
    double directionCount() const { return directionsPerFrame >= 1 ? directionsPerFrame : 1; }
    void modifyFrames();
    void generateFrameNotes();

    std::vector<Ref<FrameNote>> _frameNotes;
    ModifierList _modifiers;
    /// For the next build; 0 is none.
    int _frameCountCap = 0;
};

} // namespace dve

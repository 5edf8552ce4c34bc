/*
 * Keeps the list of frames and finds the one for an index and a direction. Most readers build the
 * list on demand: `buildFrames` takes the source frames, runs the modifiers, applies the cap and
 * sets the default centre, in that order. With several directions, notes made from the finished
 * list tell where each frame lies, so whatever changes the list must clear them.
 */
#include "rendering2D/spritesheet/SpriteContainerComponent.h"

#include "engine/debug/Logger.h"

namespace dve {

namespace {

/// The shorter way round the circle; NaN for a direction that is not finite.
double degreesBetween(double a, double b)
{
    // For 350 and 10 the difference is 340, whose remainder is -20, so the result is 20 and not
    // 340.
    return std::abs(std::remainder(a - std::fmod(b, 360), 360));
}

} // namespace

void SpriteContainerComponent::describe(ClassBuilder<SpriteContainerComponent>& type)
{
    using Self = SpriteContainerComponent;
    type.named("com.dorvik.rendering2D.spritesheet.SpriteContainerComponent")
        .extends<EntityComponent>()
        .field("directionsPerFrame", &Self::directionsPerFrame)
        .editorData("defaultValue", "1")
        .property("modifiers", &Self::modifiers, &Self::setModifiers)
        .property("isLoaded", &Self::isLoaded)
        .property("center", &Self::_center, &Self::setCenter)
        .property("centered", &Self::centered)
        .property("degreesPerDirection", &Self::degreesPerDirection)
        .property("rawFrameCount", &Self::rawFrameCount)
        .property("frameCount", &Self::frameCount, &Self::setFrameCount)
        .editorIgnore()
        .method("getFrame", &Self::getFrame, {0});
}

void SpriteContainerComponent::setModifiers(ModifierList modifiers)
{
    _modifiers = std::move(modifiers);
    rebuildFrames();
}

void SpriteContainerComponent::setCenter(std::optional<Point> center)
{
    // Without a centre this reads (0, 0) until the next build puts the middle of the first frame
    // here.
    _center = center.value_or(Point());
    _defaultCenter = !center;
}

int SpriteContainerComponent::rawFrameCount()
{
    if (!frames)
        buildFrames();
    return frames ? static_cast<int>(frames->size()) : 0;
}

void SpriteContainerComponent::setFrameCount(int count)
{
    if (!frames) {
        // Before a build the count is kept as a cap for it. Afterwards it cuts the present list
        // only, and a count that is negative or not smaller does nothing. It is the length of the
        // whole list, all directions together.
        _frameCountCap = count;
    } else if (count >= 0 && count < std::ssize(*frames)) {
        frames->resize(count);
        _frameNotes.clear();
    }
}

BitmapData* SpriteContainerComponent::getFrame(int index, double direction)
{
    const auto rawIndex = rawIndexOf(index, direction);
    return rawIndex ? getRawFrame(*rawIndex) : nullptr;
}

BitmapData* SpriteContainerComponent::getRawFrame(int index)
{
    if (!frames || frames->empty())
        buildFrames();
    // Null also for a frame that is a texture.
    return dynamic_cast<BitmapData*>(frameAt(index));
}

Object* SpriteContainerComponent::frameAt(int rawIndex) const
{
    if (!frames || frames->empty())
        return nullptr;
    return (*frames)[positionInList(rawIndex)].get();
}

std::optional<int> SpriteContainerComponent::rawIndexOf(int index, double direction)
{
    if (!isLoaded())
        return std::nullopt;
    // The index passes unchecked here, and `frameAt` turns one out of range into frame 0. With
    // more directions such an index matches no note and gives none.
    if (directionCount() == 1)
        return index;
    if (_frameNotes.empty())
        generateFrameNotes();

    std::optional<int> nearest;
    double leastDistance = infinity;
    for (const auto& note : _frameNotes) {
        if (note->Frame != index)
            continue;
        // A tie stays with the earlier direction: with frames at 0, 90, 180 and 270 degrees, 45
        // gives the one at 0. A NaN distance is never less, so a direction that is not finite
        // finds nothing.
        if (const double distance = degreesBetween(note->Direction, direction); distance < leastDistance) {
            leastDistance = distance;
            nearest = note->RawFrame;
        }
    }
    return nearest;
}

void SpriteContainerComponent::generateFrameNotes()
{
    const int count = frameCount();
    for (int direction = 0; count > 0 && direction < directionCount(); ++direction) {
        for (int frame = 0; frame < count; ++frame) {
            const auto& note = _frameNotes.emplace_back(makeRef<FrameNote>());
            note->Frame = frame;
            note->Direction = direction * degreesPerDirection();
            // With 32 frames in 4 directions, `count` is 8, and frame 3 of direction 2 has 180
            // degrees and position 19.
            note->RawFrame = direction * count + frame;
        }
    }
}

std::optional<FrameList> SpriteContainerComponent::getSourceFrames()
{
    throw Error("Not Implemented");
}

void SpriteContainerComponent::buildFrames()
{
    frames = getSourceFrames();
    _frameNotes.clear();
    if (!frames)
        return;
    if (frames->empty())
        return Logger::error(this, "buildFrames", "Error - No frames loaded");

    // The modifiers run before the cap, so the count they are told is that of the full list.
    if (!_modifiers.empty())
        modifyFrames();
    if (_frameCountCap > 0 && _frameCountCap < std::ssize(*frames))
        frames->resize(_frameCountCap);
    if (_defaultCenter)
        _center = sizeOfFrame(frames->front()) * 0.5;
}

void SpriteContainerComponent::modifyFrames()
{
    FrameList modified = *frames;
    const int count = static_cast<int>(modified.size());
    // Each bitmap is cloned because the list only refers to it, and the cache or other sheets may
    // show the same one. Textures stay as they are.
    for (int index = 0; index < count; ++index)
        if (const auto bitmap = modified[index].as<BitmapData>())
            modified[index] = applyModifiers(_modifiers, bitmap->clone(), index, count);
    frames = std::move(modified);
}

void SpriteContainerComponent::deleteFrames()
{
    frames.reset();
    _frameNotes.clear();
}

void SpriteContainerComponent::rebuildFrames()
{
    deleteFrames();
    buildFrames();
}

void SpriteContainerComponent::resetOwner() const
{
    if (const Ref<IEntity> entity = owner())
        entity->reset();
}

} // namespace dve

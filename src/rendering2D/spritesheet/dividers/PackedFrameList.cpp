/*
 * Turns a texture packer's JSON into a list of frames, and checks a picture's size against that
 * list. Small readers each fetch one record of an entry and throw a FormatError when it is missing
 * or out of range, so one bad frame rejects the whole list.
 */
#include "rendering2D/spritesheet/dividers/PackedFrameList.h"

#include "foundation/values/Array.h"
#include "platform/display/TooSmallPicture.h"

namespace dve {

namespace {

// Gives an empty value for a missing member and for a record that is no object, so lookups can be
// nested and the caller checks just the final result.
Value memberOf(const Value& record, Name name)
{
    Value member;
    if (record.isObject())
        record.object()->tryGetMember(name, member);
    return member;
}

double numberIn(const Value& entry, Name record, Name name)
{
    const Value number = memberOf(memberOf(entry, record), name);
    if (!number.isNumber())
        throw FormatError(fmt::format("A frame's \"{}\" lacks the number \"{}\".", record, name));
    return number.number();
}

Point sizeIn(const Value& entry, Name record)
{
    const Point size{numberIn(entry, record, "w"), numberIn(entry, record, "h")};
    if (size.x < 0 || size.y < 0)
        throw FormatError(fmt::format("A frame's \"{}\" has a negative size.", record));
    return size;
}

Rectangle areaIn(const Value& entry, Name record)
{
    const Point size = sizeIn(entry, record);
    return {numberIn(entry, record, "x"), numberIn(entry, record, "y"), size.x, size.y};
}

/// Where a frame lies on its picture.
Rectangle placeIn(const Value& entry)
{
    const Rectangle area = areaIn(entry, "frame");
    if (area.x < 0 || area.y < 0)
        throw FormatError("A frame's \"frame\" lies left of or above its picture.");
    return area;
}

std::optional<Rectangle> untrimmedAreaIn(const Value& entry)
{
    // This record is optional, but once present it must hold a valid size, or the list is
    // rejected.
    if (memberOf(entry, "untrimmedSize").isNone())
        return std::nullopt;
    const Point size = sizeIn(entry, "untrimmedSize");
    return Rectangle{0, 0, size.x, size.y};
}

CoordinateDataVO parseFrame(const Value& entry, int index)
{
    const Value fileName = memberOf(entry, "filename");
    if (!fileName.isText())
        throw FormatError("A frame lacks its \"filename\".");
    return {.fileName = fileName.text(),
            .name = removeFileExtension(fileName.text()),
            .frameBounds = placeIn(entry),
            .frameUnTrimmedBounds = untrimmedAreaIn(entry),
            .originalFrameSize = sizeIn(entry, "sourceSize"),
            .originalFrameTrimmedBounds = areaIn(entry, "spriteSourceSize"),
            .rotated = memberOf(entry, "rotated").toBoolean(),
            .trimmed = memberOf(entry, "trimmed").toBoolean(),
            .index = index};
}

} // namespace

PackedFrameList parsePackedFrameList(const Value& document)
{
    const Ref<Array> entries = memberOf(document, "frames").as<Array>();
    if (!entries)
        throw FormatError("Its \"frames\" is not an array.");
    PackedFrameList frames;
    // The size before the push is the frame's place in the list, so the first frame gets index 0.
    for (const Value& entry : entries->items)
        frames.push_back(parseFrame(entry, static_cast<int>(frames.size())));
    return frames;
}

std::optional<std::string> tooSmallPictureMessage(const PackedFrameList& frames, Point size,
                                                  std::string_view content)
{
    // Frames of 4x2 at (0, 0) and of 2x3 at (4, 0) need 6x3 pixels; an empty list needs 0x0.
    Point needed;
    for (const CoordinateDataVO& frame : frames)
        needed = {std::max(needed.x, frame.frameBounds.right()),
                  std::max(needed.y, frame.frameBounds.bottom())};
    return tooSmallPictureMessage(size, needed, content);
}

std::string removeFileExtension(const std::string& text)
{
    // Without a full stop find() gives npos and substr() keeps the whole text. "walk.01.png"
    // becomes "walk".
    return text.substr(0, text.find('.'));
}

} // namespace dve

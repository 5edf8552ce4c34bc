#pragma once

#include "foundation/reflection/Reflection.h"

#include <numbers>

namespace dve {

class DisplayObject;
class Reporter;

/// Small functions that the whole engine shares. Angles are in radians unless a name says degrees.
struct DVUtil {
    static constexpr std::string_view FLIP_HORIZONTAL = "flipHorizontal";
    static constexpr std::string_view FLIP_VERTICAL = "flipVertical";
    static constexpr double TWO_PI = 2 * std::numbers::pi;

    /// The bounds of a rotated rectangle, and how far their corner lies from the rectangle's.
    struct AABBData {
        double offsetX;
        double offsetY;
        Rectangle rect;
    };

    // In this order, not through `radiansPerDegree`: the last digit differs for some angles, and scripts
    // compare numbers by their text.
    static double getDegreesFromRadians(double radians) { return radians * 180 / std::numbers::pi; }
    static double getRadiansFromDegrees(double degrees) { return degrees * std::numbers::pi / 180; }
    /// Into [-pi, pi].
    static double unwrapRadian(double radians);
    /// Into [-180, 180].
    static double unwrapDegrees(double degrees);
    /// The signed shortest turn.
    static double getRadianShortDelta(double from, double to)
    {
        return unwrapRadian(unwrapRadian(to) - unwrapRadian(from));
    }
    static double getDegreesShortDelta(double from, double to)
    {
        return unwrapDegrees(unwrapDegrees(to) - unwrapDegrees(from));
    }

    static double xyLength(double x, double y) { return Point{x, y}.length(); }
    static double distanceTwoPoints(double x1, double x2, double y1, double y2)
    {
        return xyLength(x1 - x2, y1 - y2);
    }
    /// Turns against the direction of `Matrix::rotate`.
    static Point rotatePoint(Point point, double angle)
    {
        return Matrix().rotate(-angle).transformPoint(point);
    }
    /// The bounds of a rectangle that is rotated about its top-left corner.
    static Rectangle createAABB(double x, double y, double width, double height, double rotation = 0);
    static AABBData createAABBData(double x, double y, double width, double height, double rotation = 0);
    static Rectangle getBoundsAfterTransformation(const Rectangle& bounds, const Matrix* matrix);
    /// Mirrors the object and moves it on by its own size. A mode that is neither of the two changes nothing.
    static void flipDisplayObject(DisplayObject& object, std::string_view mode);

    /// Unlike `std::clamp` it accepts crossed limits, and NaN comes back as NaN.
    static double clamp(double value, double min = 0, double max = 1)
    {
        return value < min ? min : value > max ? max : value;
    }
    /// From `min` to `min + span - 1`.
    static int randomRange(int min, int span);
    /// From `min` to `max - 1`; a positive bias shifts the draw upward and can reach `max`.
    static int pickWithBias(int min, int max, double bias = 0);
    /// Null for an empty list.
    static Value selectRandomWeightedItem(Arguments items, std::span<const int> weights);
    /// The bits that it takes to tell `count` values apart; at least one.
    static int getBitCountForRange(int count);
    static double convertMillisecondsToSeconds(int milliseconds) { return milliseconds / 1000.0; }
    static double convertSecondsToMilliseconds(int seconds) { return seconds * 1000.0; }

    /// True when the text starts with "t", "T" or "1".
    static bool stringToBoolean(std::string_view text) { return text.find_first_of("tT1") == 0; }
    static std::string capitalize(std::string_view text);
    static std::string stringToCharacter(std::string_view text);
    /// These strip every repetition of the first character of `character`.
    static std::string trimFront(std::string_view text, std::string_view character);
    static std::string trimBack(std::string_view text, std::string_view character);
    static std::string trim(std::string_view text, std::string_view character)
    {
        return trimBack(trimFront(text, character), character);
    }
    /// What follows the last full stop.
    static std::string getFileExtension(std::string_view fileName);
    static std::string replaceString(std::string_view text, std::string_view find,
                                     std::string_view replacement);
    static std::string escapeHTMLText(std::string_view text);
    /// Whether the whole text matches: * is any run of characters, ? one or none, neither a line feed.
    static bool matchWildcard(std::string_view text, std::string_view pattern);

    static Ref<Array> cloneArray(const Array& list) { return makeRef<Array>(list.items); }
    static std::vector<std::string> getSortedDictionaryKeys(const Object& object);
    /// Sorted by their text forms.
    static std::vector<Value> getSortedDictionaryValues(Object& dictionary);
    /// Copies the dynamic members; one that the destination refuses is skipped, or else raises an error.
    static void duckAssign(Object& source, Object& destination, bool abortOnMismatch = false);
    /// Prints the tree of dynamic members after `text`; at a depth above 0 it gives the text instead.
    static std::string dumpObjectToLogger(const Reporter& reporter, const Value& object, int depth = 0,
                                          std::string text = {});
};

} // namespace dve

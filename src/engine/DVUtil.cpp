/*
 * Gathers stateless helpers for angles, bounding boxes, random picks, text and the members of
 * reflected objects. The angle functions share `unwrap`, the box functions share `createAABBData`,
 * and the trimming functions share `stringToCharacter`. Text is decoded from UTF-8 where whole
 * characters matter and handled as bytes elsewhere.
 */
#include "engine/DVUtil.h"

#include "engine/debug/Logger.h"
#include "foundation/Lists.h"
#include "foundation/Strings.h"
#include "platform/display/DisplayObject.h"
#include "platform/stage/Random.h"

#include <bit>
#include <numeric>

namespace dve {

namespace {

double unwrap(double angle, double halfTurn)
{
    // `fmod` keeps the sign of the angle, so both directions need a correction: 270 degrees
    // becomes -90 and -270 becomes 90. Exactly half a turn keeps its sign, so both 180 and -180
    // can come out.
    const double remainder = std::fmod(angle, 2 * halfTurn);
    if (remainder > halfTurn)
        return remainder - 2 * halfTurn;
    return remainder < -halfTurn ? remainder + 2 * halfTurn : remainder;
}

/// `path` holds the objects being dumped, so that a cycle is not entered again.
std::string dumpMembers(const Value& value, int depth, std::vector<const Object*> path)
{
    Object* object = value.object();
    if (!object || containsItem(path, object))
        return {};
    // `path` is a copy for each call, so it lists only the ancestors. An object that two members
    // share is dumped under both.
    path.push_back(object);

    const std::string indent(std::max(depth, 0), '\t');
    std::string text;
    for (const Name key : object->memberNames()) {
        const Value member = object->getMember(key);
        text += fmt::format("{}[{}] => {}", indent, key, member);
        // Braces appear only around members that have something to show; an empty object or one
        // already on the path stays on its single line.
        if (const std::string nested = dumpMembers(member, depth + 1, path); !nested.empty())
            text += fmt::format(" {{\n{}{}}}", nested, indent);
        text += '\n';
    }
    return text;
}

} // namespace

double DVUtil::unwrapRadian(double radians)
{
    return unwrap(radians, std::numbers::pi);
}

double DVUtil::unwrapDegrees(double degrees)
{
    return unwrap(degrees, 180);
}

Rectangle DVUtil::createAABB(double x, double y, double width, double height, double rotation)
{
    return createAABBData(x, y, width, height, rotation).rect;
}

DVUtil::AABBData DVUtil::createAABBData(double x, double y, double width, double height, double rotation)
{
    // The box is turned about its own corner at the origin and moved afterwards, so `bounds.x` and
    // `bounds.y` are its offset from the given point. A 10 by 20 box turned by pi at (100, 100)
    // has the offset (-10, -20) and ends up at about (90, 80).
    const Rectangle atOrigin{0, 0, width, height};
    const Rectangle bounds = rotation == 0 ? atOrigin : Matrix().rotate(rotation).transformBounds(atOrigin);
    return {bounds.x, bounds.y, bounds.translated({x, y})};
}

Rectangle DVUtil::getBoundsAfterTransformation(const Rectangle& bounds, const Matrix* matrix)
{
    return matrix ? matrix->transformBounds(bounds) : bounds;
}

void DVUtil::flipDisplayObject(DisplayObject& object, std::string_view mode)
{
    // Negating the scale mirrors the object about its own origin, and the shift by its size brings
    // it back. A width of 40 at scale 1 goes from 0..40 to -40..0 and back to 0..40. Another mode
    // leaves the matrix unchanged.
    Matrix matrix = object.matrix();
    if (mode == FLIP_HORIZONTAL) {
        matrix.a = -matrix.a;
        matrix.tx += object.width();
    } else if (mode == FLIP_VERTICAL) {
        matrix.d = -matrix.d;
        matrix.ty += object.height();
    }
    object.setMatrix(matrix);
}

int DVUtil::randomRange(int min, int span)
{
    // `span` is a count of values, not an upper bound: a draw of 0.75 with min 5 and span 4 gives
    // 3 + 5 = 8. Truncating before `min` is added keeps the steps even for a negative `min`.
    return toInt32(std::trunc(Random::instance().next() * span) + min);
}

int DVUtil::pickWithBias(int min, int max, double bias)
{
    // The bias shifts the draw before scaling, and the clamp catches what leaves the range: from 0
    // to 10, a draw of 0.7 with bias 0.5 gives 12, so 10. Widening `max` first keeps the
    // subtraction from overflowing.
    return toInt32(
        clamp((Random::instance().next() + bias) * (static_cast<double>(max) - min) + min, min, max));
}

Value DVUtil::selectRandomWeightedItem(Arguments items, std::span<const int> weights)
{
    if (items.empty())
        return nullptr;
    // Weights beyond the last item are dropped, so that they can neither add to the total nor
    // select an index that does not exist.
    weights = weights.first(std::min(weights.size(), items.size()));
    const double total = std::accumulate(weights.begin(), weights.end(), 0.0);
    double draw = std::trunc(Random::instance().next() * total);
    // Each weight passed is taken off the draw. With weights 1 and 3 and a draw of 2, the first
    // leaves 1, which is below 3, so the second item is chosen. A total of 0 or less falls through
    // to the first item.
    for (std::size_t index = 0; index < weights.size() && total > 0; draw -= weights[index++])
        if (draw >= 0 && draw < weights[index])
            return items[index];
    return items.front();
}

int DVUtil::getBitCountForRange(int count)
{
    // Counts the bits for the largest index, `count - 1`: 8 values need 3 bits and 9 need 4. A
    // single value still takes 1 bit.
    return count <= 0 ? 0 : std::max(static_cast<int>(std::bit_width(static_cast<unsigned>(count - 1))), 1);
}

std::string DVUtil::capitalize(std::string_view text)
{
    return text.empty() ? std::string() : toUpperCase(text.substr(0, 1)).append(text.substr(1));
}

std::string DVUtil::stringToCharacter(std::string_view text)
{
    // Decoding first keeps a character of several bytes whole; an empty text gives an empty
    // result.
    return encodeUtf8(decodeUtf8(text).substr(0, 1));
}

std::string DVUtil::trimFront(std::string_view text, std::string_view character)
{
    const std::string stripped = stringToCharacter(character);
    // Every text starts with an empty one, so without the first test an empty `character` would
    // loop forever. `trimBack` needs the same guard.
    while (!stripped.empty() && text.starts_with(stripped))
        text.remove_prefix(stripped.size());
    return std::string(text);
}

std::string DVUtil::trimBack(std::string_view text, std::string_view character)
{
    const std::string stripped = stringToCharacter(character);
    while (!stripped.empty() && text.ends_with(stripped))
        text.remove_suffix(stripped.size());
    return std::string(text);
}

std::string DVUtil::getFileExtension(std::string_view fileName)
{
    const std::size_t stop = fileName.rfind('.');
    return stop == std::string_view::npos ? std::string() : std::string(fileName.substr(stop + 1));
}

std::string DVUtil::replaceString(std::string_view text, std::string_view find, std::string_view replacement)
{
    std::string result;
    // An empty search text puts the replacement between the characters: "abc" with "-" becomes
    // "a-b-c".
    if (find.empty()) {
        for (const char32_t character : decodeUtf8(text))
            result.append(result.empty() ? "" : replacement).append(encodeUtf8({&character, 1}));
        return result;
    }
    // The search goes on behind each match and never looks at inserted text, so replacing "a" by
    // "aa" ends. Matches do not overlap: "aaa" with "aa" replaced by "b" gives "ba".
    for (std::size_t found; (found = text.find(find)) != std::string_view::npos;
         text.remove_prefix(found + find.size()))
        result.append(text.substr(0, found)).append(replacement);
    return result.append(text);
}

std::string DVUtil::escapeHTMLText(std::string_view text)
{
    // The two lists run in parallel, so a new character needs its entity at the same position. A
    // single pass keeps the "&" of an inserted entity from being escaped again.
    constexpr std::string_view special = "&<>'\"";
    constexpr std::string_view entities[] = {"&amp;", "&lt;", "&gt;", "&apos;", "&quot;"};
    std::string escaped;
    for (const char& character : text) {
        const std::size_t index = special.find(character);
        escaped += index == std::string_view::npos ? std::string_view(&character, 1) : entities[index];
    }
    return escaped;
}

bool DVUtil::matchWildcard(std::string_view text, std::string_view pattern)
{
    const std::u32string characters = decodeUtf8(text);
    // matches[n]: the pattern read so far matches the first n characters.
    std::vector<bool> matches(characters.size() + 1);
    matches[0] = true;
    for (const char32_t wanted : decodeUtf8(pattern)) {
        const bool isWildcard = wanted == '*' || wanted == '?';
        // Starting from a copy lets a wildcard stand for nothing, so "colo?r" matches both "color"
        // and "colour".
        std::vector<bool> next = isWildcard ? matches : std::vector<bool>(matches.size());
        for (std::size_t length = 0; length < characters.size(); ++length) {
            const bool fits = isWildcard ? characters[length] != '\n' : characters[length] == wanted;
            // "*" builds on `next`, which this same pass is filling, and so can run over many
            // characters; "?" builds on the older row and takes one at most.
            if (fits && (wanted == '*' ? next : matches)[length])
                next[length + 1] = true;
        }
        matches = std::move(next);
    }
    return matches.back();
}

std::vector<std::string> DVUtil::getSortedDictionaryKeys(const Object& object)
{
    std::vector<std::string> keys;
    for (const Name key : object.memberNames())
        keys.push_back(key.str());
    // The order is by bytes, so "10" comes before "9" and "B" before "a".
    std::ranges::sort(keys);
    return keys;
}

std::vector<Value> DVUtil::getSortedDictionaryValues(Object& dictionary)
{
    std::vector<Value> values;
    for (const Name key : dictionary.memberNames())
        values.push_back(dictionary.getMember(key));
    // Values are ordered by their own text, so their positions need not match those of the sorted
    // keys. Equal texts keep the order of the members.
    std::ranges::stable_sort(values, {}, &Value::toString);
    return values;
}

void DVUtil::duckAssign(Object& source, Object& destination, bool abortOnMismatch)
{
    for (const Name key : source.memberNames()) {
        // Members are copied one by one, so those assigned before an abort stay assigned. Without
        // `abortOnMismatch` a member that fails is skipped and the rest follow.
        try {
            destination.setMember(key, source.getMember(key));
        } catch (const Error&) {
            if (abortOnMismatch)
                throw Error(fmt::format("Field '{}' in source was not present in destination.", key));
        }
    }
}

std::string DVUtil::dumpObjectToLogger(const Reporter& reporter, const Value& object, int depth,
                                       std::string text)
{
    text += dumpMembers(object, depth, {});
    // With a positive depth the text goes back to the caller and nothing is logged; otherwise it
    // is printed and the result is empty.
    if (depth > 0)
        return text;
    Logger::print(reporter, "{}", text);
    return {};
}

} // namespace dve

/*
 * Turns an XML clip file into a library of symbols and an instance of its root clip. All
 * definitions are indexed by name first, then each is resolved recursively, so a symbol may place
 * one that stands later in the file. Attribute readers check ranges as they go, and anything
 * unknown or out of bounds ends the decoding with a FormatError. Nesting depth and total parts are
 * limited while symbols are built, before the root is instantiated.
 */
#include "platform/display/clip/ClipCodec.h"

#include "foundation/markup/XmlNode.h"

#include <charconv>

namespace dve {

namespace {

constexpr int maxDepth = 32;
/// Nesting multiplies: a few lines could otherwise ask for billions of instances.
constexpr std::size_t maxParts = 50'000;
constexpr std::size_t maxFilters = 8;
constexpr double maxNumber = 1e6;
constexpr double maxFilterLength = 255;

// The reason is a clause without a full stop, since the prefix and the stop are added here:
// "Malformed clip: there is no symbol named 'a'."
template <class... Args>
[[noreturn]] void refuse(fmt::format_string<Args...> reason, Args&&... args)
{
    throw FormatError("Malformed clip: " + fmt::format(reason, std::forward<Args>(args)...) + ".");
}

[[noreturn]] void refuseElement(const XmlNode& element)
{
    refuse("<{}> has no place in <{}>", element.name(), element.parent().name());
}

// A missing attribute gives the fallback, which is not checked against the range. One that is
// present but empty is refused.
double number(const XmlNode& element, std::string_view name, double fallback = 0, double least = -maxNumber,
              double greatest = maxNumber)
{
    if (!element.hasAttribute(name))
        return fallback;
    const std::string text = element.attribute(name);
    const double value = text.empty() ? notANumber : stringToNumber(text);
    // Written as a negation so that not-a-number, which fails every comparison, is refused too.
    if (!(value >= least && value <= greatest))
        refuse("{} of <{}> must be a number from {} to {}, not '{}'", name, element.name(), least, greatest,
               text);
    return value;
}

double opacity(const XmlNode& element, std::string_view name)
{
    return number(element, name, 1, 0, 1);
}

double length(const XmlNode& element, std::string_view name, double fallback = 0)
{
    return number(element, name, fallback, 0);
}

Point position(const XmlNode& element)
{
    return {number(element, "x"), number(element, "y")};
}

// Gives nothing for a missing attribute, which lets callers tell "no fill" from black.
std::optional<std::uint32_t> color(const XmlNode& element, std::string_view name)
{
    if (!element.hasAttribute(name))
        return std::nullopt;
    const std::string text = element.attribute(name);
    const char* end = text.data() + text.size();
    std::uint32_t value = 0;
    // Parsing must consume all six digits: "#12G456" stops at the G and is refused.
    if (text.size() != 7 || text[0] != '#' || std::from_chars(text.data() + 1, end, value, 16).ptr != end)
        refuse("{} of <{}> must be a colour like #FF8800, not '{}'", name, element.name(), text);
    return value;
}

void readPath(const XmlNode& path, Graphics& drawing)
{
    // A path whose first step is a line or curve starts from 0,0, not from where an earlier figure
    // ended.
    drawing.moveTo({});
    for (const XmlNode& step : path.children()) {
        if (step.name() == "move")
            drawing.moveTo(position(step));
        else if (step.name() == "line")
            drawing.lineTo(position(step));
        else if (step.name() == "curve")
            drawing.curveTo({number(step, "controlX"), number(step, "controlY")}, position(step));
        else
            refuseElement(step);
    }
}

void readFigure(const XmlNode& figure, Graphics& drawing)
{
    // Without a colour there is no fill or stroke, and the matching opacity or width is not even
    // read.
    if (const auto fill = color(figure, "fill"))
        drawing.beginFill(*fill, opacity(figure, "fillAlpha"));
    if (const auto stroke = color(figure, "stroke"))
        drawing.lineStyle(length(figure, "strokeWidth", 1), *stroke, opacity(figure, "strokeAlpha"));

    if (figure.name() == "rect")
        drawing.drawRect(
            Rectangle{0, 0, length(figure, "width"), length(figure, "height")}.translated(position(figure)));
    else if (figure.name() == "circle")
        drawing.drawCircle(position(figure), length(figure, "radius"));
    else if (figure.name() == "path")
        readPath(figure, drawing);
    else
        refuseElement(figure);
    // All figures of a shape share one drawing, so fill and line are ended here to keep them from
    // carrying over to the next figure.
    drawing.endFill();
    drawing.endLine();
}

ShadowFilter readShadow(const XmlNode& shadow)
{
    // Unlike the blur, the offset may be negative: -255 to 255 on each axis.
    const auto shift = [&](std::string_view name) {
        return number(shadow, name, 0, -maxFilterLength, maxFilterLength);
    };
    return {color(shadow, "color").value_or(0),
            opacity(shadow, "alpha"),
            number(shadow, "blur", 0, 0, maxFilterLength),
            {shift("x"), shift("y")}};
}

// Factors default to 1 and offsets to 0, so a missing attribute leaves its channel unchanged. The
// values are positional and must follow the field order of ColorTransform.
ColorTransform readTint(const XmlNode& tint)
{
    return {number(tint, "red", 1),     number(tint, "green", 1),   number(tint, "blue", 1),
            number(tint, "alpha", 1),   number(tint, "redOffset"),  number(tint, "greenOffset"),
            number(tint, "blueOffset"), number(tint, "alphaOffset")};
}

// The file gives the rotation in degrees. With no attributes the scales are 1 and the rest is 0.
Matrix readMatrix(const XmlNode& place)
{
    return Matrix()
        .scale(number(place, "scaleX", 1), number(place, "scaleY", 1))
        .rotate(number(place, "rotation") * radiansPerDegree)
        .translate(number(place, "x"), number(place, "y"));
}

/// Builds each symbol of a file once, after those that it places.
class LibraryReader {
public:
    explicit LibraryReader(const XmlNode& file)
    {
        for (const XmlNode& element : file.children()) {
            if (element.name() != "shape" && element.name() != "clip")
                refuseElement(element);
            const std::string name = element.attribute("name");
            if (name.empty())
                refuse("a <{}> has no name", element.name());
            // Shapes and clips share one set of names, so a shape and a clip may not be called the
            // same.
            if (!_definitions.try_emplace(name, element).second)
                refuse("two symbols are named '{}'", name);
        }
    }

    Ref<ClipLibrary> read()
    {
        const auto library = makeRef<ClipLibrary>();
        // Every symbol is resolved as a top level of its own, so those that nothing places are
        // checked and added as well.
        for (const auto& [name, definition] : _definitions)
            library->add(resolve(name, 1).symbol);
        return library;
    }

private:
    // `symbol` and `isComplete` together give the state: no symbol is not begun, a symbol that is
    // not complete is being built further up the call stack, and complete means that `height` and
    // `parts` are final.
    struct Definition {
        explicit Definition(XmlNode element) : element(std::move(element)) {}

        XmlNode element;
        Ref<ClipSymbol> symbol;
        bool isComplete = false;
        /// The levels of symbols from this one down.
        int height = 1;
        /// The instances and drawing steps of the largest frame, nested ones included.
        std::size_t parts = 1;
    };

    // Returns a finished definition, building it on first use. The reference stays valid through
    // the recursion because map nodes do not move.
    const Definition& resolve(const std::string& name, int depth)
    {
        const auto found = _definitions.find(name);
        if (found == _definitions.end())
            refuse("there is no symbol named '{}'", name);
        Definition& definition = found->second;
        if (definition.symbol && !definition.isComplete)
            refuse("'{}' contains itself", name);
        // The height of a finished symbol counts as well: one of height 3 placed at depth 31 would
        // reach 31 + 3 - 1 = 33 and is refused. For one not yet built the height is 1, so this
        // also bounds the recursion.
        if (depth + definition.height - 1 > maxDepth)
            refuse("symbols are nested more than {} deep at '{}'", maxDepth, name);
        if (!definition.symbol)
            build(definition, depth);
        return definition;
    }

    void build(Definition& definition, int depth)
    {
        // Set before the children are read, since this is how `resolve` notices a symbol that
        // places itself, directly or through others.
        definition.symbol = makeRef<ClipSymbol>(definition.element.attribute("name"));
        ClipSymbol& symbol = *definition.symbol;
        const bool isClip = definition.element.name() == "clip";
        for (const XmlNode& element : definition.element.children()) {
            if (element.name() == "shadow")
                symbol.filters.push_back(readShadow(element));
            else if (element.name() == "tint")
                symbol.colorTransform = readTint(element);
            else if (!isClip)
                readFigure(element, symbol.drawing);
            else if (element.name() == "frame")
                readFrame(element, definition, depth);
            else
                refuseElement(element);
        }

        // A shape with 3 drawing steps has 4 parts, the symbol itself being one. Clips read no
        // figures, so their count comes from `readFrame`.
        definition.parts += symbol.drawing.stepCount();
        if (isClip && symbol.frames.empty())
            refuse("the clip '{}' has no frame", symbol.name);
        if (symbol.filters.size() > maxFilters)
            refuse("'{}' has more than {} shadows", symbol.name, maxFilters);
        if (definition.parts > maxParts)
            refuse("'{}' is made of more than {} parts", symbol.name, maxParts);
        // Only after the limits have passed, so whatever is placed elsewhere is already within
        // them.
        definition.isComplete = true;
    }

    void readFrame(const XmlNode& element, Definition& owner, int depth)
    {
        // This reference survives the nested `resolve` calls: they could add frames to the same
        // symbol only through a cycle, which is refused.
        ClipSymbol::Frame& frame = owner.symbol->frames.emplace_back();
        std::size_t parts = 1;
        for (const XmlNode& place : element.children()) {
            if (place.name() != "place")
                refuseElement(place);
            const Definition& placed = resolve(place.attribute("symbol"), depth + 1);
            frame.push_back(
                {placed.symbol, place.attribute("name"), readMatrix(place), opacity(place, "alpha")});
            // A symbol counts again for each placement: two of a 4-part shape make 1 + 4 + 4 = 9.
            parts += placed.parts;
            owner.height = std::max(owner.height, placed.height + 1);
        }
        // Only one frame is shown at a time, so the largest counts and not the sum.
        owner.parts = std::max(owner.parts, parts);
    }

    std::map<std::string, Definition> _definitions;
};

} // namespace

Ref<Clip> decodeClip(ByteSpan file)
{
    const XmlNode document = XmlNode::parse(asText(file));
    if (document.name() != "vclip" || document.attribute("version") != "1")
        refuse("the file must start with <vclip version=\"1\">");

    const Ref<ClipLibrary> library = LibraryReader(document).read();
    // A root that names a shape gives no Clip and is refused below.
    const Ref<Clip> root = library->instantiate(document.attribute("root")).as<Clip>();
    if (!root)
        refuse("the root '{}' is no clip of the file", document.attribute("root"));
    root->library = library;
    return root;
}

} // namespace dve

/*
 * Loads SVG drawings by id and renders them after expanding two additions to the format: elements
 * that repeat, and uses that pass parameters. A render copies the palette and the wanted drawing
 * into a new document, filling in parameters on the way, and hands the result to the image as
 * text. The copying is recursive: a use places another drawing, which may hold further uses, and
 * each level works with its own set of parameters.
 */
#include "DrawingLibrary.h"

#include <fmt/format.h>

#include <sstream>
#include <stdexcept>

namespace bake {
namespace {

constexpr std::string_view parameterPrefix = "data-";

bool isNamed(pugi::xml_node node, std::string_view name)
{
    // The view makes this a comparison of characters; two plain pointers would be compared by
    // address.
    return node.name() == name;
}

Parameters declaredParameters(pugi::xml_node element, const Parameters& scope)
{
    Parameters declared;
    for (const pugi::xml_attribute attribute : element.attributes()) {
        const std::string name = attribute.name();
        if (name.starts_with(parameterPrefix)) {
            // An attribute "data-color" declares "color". Its value is filled in from the scope
            // alone, so declarations on one element cannot refer to each other.
            declared[name.substr(parameterPrefix.size())] = fillIn(attribute.value(), scope);
        }
    }
    return declared;
}

Parameters overlaid(const Parameters& below, Parameters above)
{
    // insert() leaves existing keys alone, so the upper value wins: a=1, b=2 below b=3 gives a=1,
    // b=3.
    above.insert(below.begin(), below.end());
    return above;
}

void copyAttributes(pugi::xml_node source, pugi::xml_node target, const Parameters& scope)
{
    for (const pugi::xml_attribute attribute : source.attributes()) {
        const std::string_view name = attribute.name();
        // These attributes steer the expansion and are used up by it, so they do not reach the
        // result.
        if (name != "href" && name != "repeat" && !name.starts_with(parameterPrefix)) {
            target.append_attribute(attribute.name()) = fillIn(attribute.value(), scope).c_str();
        }
    }
}

pugi::xml_node appendRoot(pugi::xml_document& document, Size size, Position pivot)
{
    pugi::xml_node root = document.append_child("svg");
    root.append_attribute("xmlns") = "http://www.w3.org/2000/svg";
    // The view starts at the negated pivot, which makes the pivot the origin of the drawing: 64 by
    // 64 with a pivot of 32, 32 gives "-32 -32 64 64".
    root.append_attribute("viewBox") =
        fmt::format("{} {} {} {}", -pivot.x, -pivot.y, size.width, size.height).c_str();
    root.append_attribute("stroke-linejoin") = "round";
    root.append_attribute("stroke-linecap") = "round";
    return root;
}

} // namespace

DrawingLibrary::DrawingLibrary(const Path& folder)
{
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
        if (entry.path().extension() == ".svg") {
            load(entry.path());
        }
    }
}

Image DrawingLibrary::render(const std::string& id, Size size, Position pivot, const Parameters& arguments)
{
    pugi::xml_document document;
    const pugi::xml_node root = appendRoot(document, size, pivot);
    // The palette's own parameters become the outermost scope of the drawing. A library without a
    // palette cannot render, because find() throws.
    const Parameters palette = declaredParameters(find("palette"), {});
    place("palette", root, palette, {});
    place(id, root, palette, arguments);

    std::ostringstream text;
    document.save(text, "", pugi::format_raw);
    Image image(size);
    image.drawSvg(text.str());
    return image;
}

void DrawingLibrary::load(const Path& file)
{
    // The document is kept, because the nodes stored in _drawings are only handles into it.
    pugi::xml_document& document = _files.emplace_back();
    if (const pugi::xml_parse_result result = document.load_file(file.c_str()); !result) {
        throw std::runtime_error(
            fmt::format("{}: {} at byte {}", file.string(), result.description(), result.offset));
    }
    for (const pugi::xml_node drawing : document.document_element().children()) {
        const std::string id = drawing.attribute("id").value();
        // Ids have to be unique across all files. Otherwise the order in which the folder is read
        // would decide which drawing wins.
        if (!_drawings.emplace(id, drawing).second) {
            throw std::runtime_error(fmt::format("{}: the id \"{}\" is taken", file.string(), id));
        }
    }
}

pugi::xml_node DrawingLibrary::find(const std::string& id) const
{
    const auto found = _drawings.find(id);
    if (found == _drawings.end()) {
        throw std::runtime_error("no drawing " + id);
    }
    return found->second;
}

void DrawingLibrary::copyNode(pugi::xml_node source, pugi::xml_node parent, const Parameters& scope)
{
    if (source.type() == pugi::node_pcdata) {
        parent.append_child(pugi::node_pcdata).set_value(fillIn(source.value(), scope).c_str());
    } else if (source.attribute("repeat")) {
        // This is asked before the element's name matters, so a use can be repeated as well.
        copyRepeated(source, parent, scope);
    } else {
        copyElement(source, parent, scope);
    }
}

void DrawingLibrary::copyRepeated(pugi::xml_node source, pugi::xml_node parent, Parameters scope)
{
    // The count may itself come from a parameter. A count of 3 makes copies with i as 0, 1 and 2,
    // and 0 makes none. The scope is a copy, so i ends with this element, and an inner repeat
    // hides the outer i.
    const int count = std::stoi(fillIn(source.attribute("repeat").value(), scope));
    for (int i = 0; i < count; ++i) {
        scope["i"] = std::to_string(i);
        copyElement(source, parent, scope);
    }
}

void DrawingLibrary::copyElement(pugi::xml_node source, pugi::xml_node parent, const Parameters& scope)
{
    if (isNamed(source, "use")) {
        expandUse(source, parent, scope);
        return;
    }
    const pugi::xml_node copy = parent.append_child(source.name());
    copyAttributes(source, copy, scope);
    for (const pugi::xml_node child : source.children()) {
        copyNode(child, copy, scope);
    }
}

void DrawingLibrary::expandUse(pugi::xml_node use, pugi::xml_node parent, const Parameters& scope)
{
    // A clip path may hold only bare shapes, so there the <use> leaves no group behind.
    if (!isNamed(parent, "clipPath")) {
        parent = parent.append_child("g");
        // The group carries what was written on the use, such as a transform, for everything
        // placed inside it.
        copyAttributes(use, parent, scope);
    }
    const std::string reference = fillIn(use.attribute("href").value(), scope);
    // The first character of the reference, the "#", is dropped to get the id. The arguments are
    // filled in here, with the values of the place that uses the drawing.
    place(reference.substr(1), parent, scope, declaredParameters(use, scope));
}

void DrawingLibrary::place(const std::string& id, pugi::xml_node parent, Parameters scope,
                           const Parameters& arguments)
{
    const pugi::xml_node drawing = find(id);
    const Parameters defaults = declaredParameters(drawing, overlaid(scope, arguments));
    // Arguments beat the drawing's defaults, and these beat what is inherited. With size=3
    // inherited and a default of 5, the drawing gets 5 unless the use itself passes a size.
    scope = overlaid(overlaid(scope, defaults), arguments);
    // The number differs for each placement, also between renders, so ids built with it do not
    // clash when a drawing is placed twice.
    scope["serial"] = std::to_string(++_placed);
    copyNode(drawing, parent, scope);
}

} // namespace bake

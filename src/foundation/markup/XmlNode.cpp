/*
 * Wraps pugixml trees in XmlNode handles, which pair a raw node pointer with shared ownership of
 * the whole document. Text enters through parse, which also records where lines start, for line()
 * to use later. Writes go straight into the shared tree, hence the const setters, and show through
 * other handles to the same element. XmlObject puts member access on top: reading looks up a child
 * element, writing goes through setText.
 */
#include "foundation/markup/XmlNode.h"

#include "foundation/Strings.h"

#include <algorithm>
#include <pugixml.hpp>
#include <sstream>

namespace dve {

struct XmlDocument : pugi::xml_document {
    /// Where each line of the parsed text starts.
    std::vector<std::size_t> lineStarts;
    std::string origin;
};

namespace {

bool isElement(pugi::xml_node node)
{
    return node.type() == pugi::node_element;
}

// The root element has depth 0, so 256 levels pass, and a node at depth 256 ends the walk, which
// makes traverse return false. Text counts as a level too.
bool nestsTooDeeply(pugi::xml_node root)
{
    struct DepthCheck : pugi::xml_tree_walker {
        bool for_each(pugi::xml_node&) override { return depth() < XmlNode::maxDepth; }
    } check;
    return !root.traverse(check);
}

pugi::xml_attribute findAttribute(pugi::xml_node node, std::string_view name)
{
    return node.find_attribute([name](pugi::xml_attribute attribute) { return attribute.name() == name; });
}

} // namespace

// Anything but an element becomes none. The document node does too, which is why parent() of the
// root is none. Such a handle still holds the document it was given.
XmlNode::XmlNode(std::shared_ptr<XmlDocument> document, pugi::xml_node node)
    : _document(std::move(document)), _node(isElement(node) ? node.internal_object() : nullptr)
{
}

pugi::xml_node XmlNode::node() const
{
    return pugi::xml_node(_node);
}

XmlNode XmlNode::parse(std::string_view text)
{
    const auto document = std::make_shared<XmlDocument>();
    const pugi::xml_parse_result result = document->load_buffer(text.data(), text.size());
    if (!result) {
        const auto line =
            1 + std::ranges::count(text.substr(0, static_cast<std::size_t>(result.offset)), '\n');
        throw FormatError(fmt::format("Malformed XML in line {}: {}.", line, result.description()));
    }
    if (nestsTooDeeply(*document))
        throw FormatError("Malformed XML: elements are nested too deeply.");
    // Ascending offsets, as the binary search in line() needs them: "a\nbc\n" gives 0, 2 and 5.
    document->lineStarts.push_back(0);
    for (std::size_t end = text.find('\n'); end != std::string_view::npos; end = text.find('\n', end + 1))
        document->lineStarts.push_back(end + 1);
    return {document, document->document_element()};
}

XmlNode XmlNode::create(std::string_view name)
{
    const auto document = std::make_shared<XmlDocument>();
    return {document, document->append_child(std::string(name).c_str())};
}

std::string_view XmlNode::name() const
{
    return node().name();
}

void XmlNode::setName(std::string_view name) const
{
    node().set_name(std::string(name).c_str());
}

bool XmlNode::hasAttribute(std::string_view name) const
{
    return !findAttribute(node(), name).empty();
}

std::string XmlNode::attribute(std::string_view name) const
{
    return findAttribute(node(), name).value();
}

void XmlNode::setAttribute(std::string_view name, std::string_view value) const
{
    pugi::xml_attribute attribute = findAttribute(node(), name);
    if (!attribute)
        attribute = node().append_attribute(std::string(name).c_str());
    attribute.set_value(std::string(value).c_str());
}

std::string XmlNode::text() const
{
    std::string text;
    // Only direct children count, and the pieces are joined without a separator: " x ", a child
    // element and " y " read as "xy".
    for (const pugi::xml_node content : node().children()) {
        if (content.type() == pugi::node_pcdata)
            text += trimWhiteSpace(content.value());
        else if (content.type() == pugi::node_cdata)
            text += content.value();
    }
    return text;
}

void XmlNode::setText(std::string_view text) const
{
    // Handles to the former child elements may live on, so those are moved out of sight and not freed.
    for (const XmlNode& element : children())
        _document->append_move(element.node());
    // Only text and other non-elements are left by now. No handle points at those, so they can be
    // freed.
    node().remove_children();
    appendText(text);
}

// Since text() trims plain text, a text with white space at either end, or of nothing else, must
// go in as character data. An empty text adds no node.
void XmlNode::appendText(std::string_view text) const
{
    if (trimWhiteSpace(text) != text)
        appendCharacterData(text);
    else if (!text.empty())
        node().append_child(pugi::node_pcdata).set_value(std::string(text).c_str());
}

void XmlNode::appendCharacterData(std::string_view text) const
{
    node().append_child(pugi::node_cdata).set_value(std::string(text).c_str());
}

int XmlNode::line() const
{
    // Only the name of a parsed element still lies in the text that it was parsed from.
    const std::ptrdiff_t offset = node().offset_debug();
    // Created and copied documents have no line starts; elements added to a parsed one have no
    // offset in its text.
    if (!_document || offset < 0 || _document->lineStarts.empty())
        return 0;
    const auto& starts = _document->lineStarts;
    return static_cast<int>(std::ranges::upper_bound(starts, static_cast<std::size_t>(offset)) -
                            starts.begin());
}

const std::string& XmlNode::origin() const
{
    static const std::string none;
    return _document ? _document->origin : none;
}

void XmlNode::setOrigin(std::string origin) const
{
    if (_document)
        _document->origin = std::move(origin);
}

XmlNode XmlNode::parent() const
{
    return {_document, node().parent()};
}

bool XmlNode::hasChildren() const
{
    return !node().find_child(isElement).empty();
}

std::vector<XmlNode> XmlNode::children() const
{
    std::vector<XmlNode> elements;
    for (const pugi::xml_node content : node().children())
        if (isElement(content))
            elements.push_back({_document, content});
    return elements;
}

std::vector<XmlNode> XmlNode::children(std::string_view name) const
{
    std::vector<XmlNode> elements = children();
    std::erase_if(elements, [name](const XmlNode& element) { return element.name() != name; });
    return elements;
}

XmlNode XmlNode::child(std::string_view name) const
{
    return {_document, node().find_child([name](pugi::xml_node content) {
                return isElement(content) && content.name() == name;
            })};
}

XmlNode XmlNode::appendChild(std::string_view name) const
{
    return {_document, node().append_child(std::string(name).c_str())};
}

XmlNode XmlNode::copy() const
{
    // Line starts and origin stay behind, so in the copy line() is 0 and origin() is empty until
    // set.
    const auto document = std::make_shared<XmlDocument>();
    return {document, document->append_copy(node())};
}

std::string XmlNode::toXmlString() const
{
    std::ostringstream markup;
    node().print(markup, "  ");
    return std::string(trimWhiteSpace(markup.str()));
}

void XmlObject::describe(ClassBuilder<XmlObject>& type)
{
    type.named("XML");
}

bool XmlObject::hasMember(Name name) const
{
    return static_cast<bool>(element.child(name.str()));
}

bool XmlObject::tryGetMember(Name name, Value& result)
{
    const XmlNode child = element.child(name.str());
    if (child)
        result = toValue(child);
    return static_cast<bool>(child);
}

void XmlObject::setMember(Name name, const Value& value)
{
    // Converted before the tree is touched: if this throws, no empty child has been appended.
    const std::string text = value.toString();
    const XmlNode child = element.child(name.str());
    (child ? child : element.appendChild(name.str())).setText(text);
}

} // namespace dve

#pragma once

#include "foundation/reflection/Reflection.h"

#include <memory>
#include <string>
#include <vector>

namespace pugi {
class xml_document;
class xml_node;
struct xml_node_struct;
} // namespace pugi

namespace dve {

struct XmlDocument;

/// A handle to an XML element, or to none. Every handle co-owns the element's document.
///
/// Reading from none gives empty answers, so lookups can be chained.
class XmlNode {
public:
    /// Deeper documents are refused, so that code which walks one may recurse.
    static constexpr int maxDepth = 256;

    XmlNode() = default;

    /// The root element of the text; a `FormatError` that says where, if it is not well-formed.
    static XmlNode parse(std::string_view text);
    /// The root element of a new document.
    static XmlNode create(std::string_view name);

    explicit operator bool() const { return _node != nullptr; }
    bool operator==(const XmlNode& other) const { return _node == other._node; }

    std::string_view name() const;
    void setName(std::string_view name) const;

    bool hasAttribute(std::string_view name) const;
    /// Empty when the attribute is absent.
    std::string attribute(std::string_view name) const;
    void setAttribute(std::string_view name, std::string_view value) const;

    /// The element's own text: plain text trimmed, character data as it stands.
    std::string text() const;
    /// Replaces the whole content.
    void setText(std::string_view text) const;
    /// Appends a text so that it reads back the same, white space at its ends included.
    void appendText(std::string_view text) const;
    void appendCharacterData(std::string_view text) const;

    /// The line of the text on which the element's tag opens, from 1; 0 for an element that was not parsed
    /// or has been renamed since.
    int line() const;
    /// What the document was read from, as messages name it; empty until it is said.
    const std::string& origin() const;
    void setOrigin(std::string origin) const;
    bool isInDocumentOf(const XmlNode& other) const { return _document && _document == other._document; }

    /// None for the root.
    XmlNode parent() const;
    bool hasChildren() const;
    std::vector<XmlNode> children() const;
    std::vector<XmlNode> children(std::string_view name) const;
    /// The first child element of that name.
    XmlNode child(std::string_view name) const;

    XmlNode appendChild(std::string_view name) const;
    /// A deep copy that is the root of a document of its own.
    XmlNode copy() const;

    /// The markup, indented.
    std::string toXmlString() const;
    /// The text of an element without child elements, else the markup.
    std::string toString() const { return hasChildren() ? toXmlString() : text(); }

private:
    XmlNode(std::shared_ptr<XmlDocument> document, pugi::xml_node node);

    pugi::xml_node node() const;

    std::shared_ptr<XmlDocument> _document;
    pugi::xml_node_struct* _node = nullptr;
};

/// An XML element as a value. Its members are its child elements; writing one sets that child's text.
class XmlObject final : public Object {
    DVE_CLASS(XmlObject)

public:
    explicit XmlObject(XmlNode element) : element(std::move(element)) {}

    std::string toString() const override { return element.toString(); }
    bool hasMember(Name name) const override;
    bool tryGetMember(Name name, Value& result) override;
    void setMember(Name name, const Value& value) override;

    const XmlNode element;
};

template <>
struct ValueTraits<XmlNode> {
    static const Class& type() { return classOf<XmlObject>(); }
    static Value toValue(const XmlNode& native) { return native ? makeRef<XmlObject>(native) : nullptr; }
    static XmlNode fromValue(const Value& value)
    {
        return value.isNone() ? XmlNode() : dve::fromValue<XmlObject>(value).element;
    }
};

} // namespace dve

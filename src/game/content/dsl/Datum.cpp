/*
 * Holds a value as a tree and writes it out as XML. Each child carries its own field name, by
 * which its parent finds, replaces and writes it, in the order in which the children were added.
 * Writing goes depth first; component links either become attributes or, if a list is given, are
 * collected with the path to their place.
 */
#include "game/content/dsl/Datum.h"

#include "foundation/markup/XmlNode.h"
#include "foundation/values/Numbers.h"

#include <algorithm>

namespace quillmoor {

namespace {

void setUnlessEmpty(const dve::XmlNode& element, const char* attribute, const std::string& value)
{
    if (!value.empty())
        element.setAttribute(attribute, value);
}

/// The component's name, then the fields down to the element.
std::vector<std::string> pathFromEntity(const dve::XmlNode& element)
{
    // The recursion ends only at a component, so the element must already hang below one that has
    // its name.
    if (element.name() == "component")
        return {element.attribute("name")};
    std::vector<std::string> path = pathFromEntity(element.parent());
    path.emplace_back(element.name());
    return path;
}

} // namespace

Datum::Datum(bool flag) : _text(flag ? "true" : "false")
{
}

Datum::Datum(int number) : _text(std::to_string(number))
{
}

Datum::Datum(double number) : _text(dve::numberToString(number))
{
}

Datum::Datum(const char* text) : _text(text)
{
}

Datum::Datum(std::string text) : _text(std::move(text))
{
}

Datum::Datum(Point point)
{
    with("x", point.x).with("y", point.y);
}

Datum::Datum(ComponentLink link) : _link(std::move(link))
{
}

Datum Datum::object(std::string type)
{
    return Datum().typed(std::move(type));
}

Datum Datum::resource(const std::string& kind, std::string fileName)
{
    Datum resource = object("com.dorvik.engine.resource." + kind);
    resource._fileName = std::move(fileName);
    return resource;
}

Datum& Datum::typed(std::string type)
{
    _type = std::move(type);
    return *this;
}

Datum& Datum::with(const std::string& field, Datum value)
{
    // The assignment below replaces the whole slot, its name included, so the new value must carry
    // the name first. A field that exists keeps its place.
    value._field = field;
    (*this)[field] = std::move(value);
    return *this;
}

Datum& Datum::add(Datum item)
{
    item._field = "_";
    _children.push_back(std::move(item));
    return *this;
}

Datum& Datum::operator[](const std::string& field)
{
    // The reference lasts only until another field or item is added here, since the vector may
    // then move its children.
    if (const auto found = std::ranges::find(_children, field, &Datum::_field); found != _children.end())
        return *found;
    _children.emplace_back()._field = field;
    return _children.back();
}

void Datum::writeTo(const dve::XmlNode& element, std::vector<DeferredLink>* deferred) const
{
    setUnlessEmpty(element, "type", _type);
    setUnlessEmpty(element, "filename", _fileName);
    setUnlessEmpty(element, "componentReference", _link.entity);
    setUnlessEmpty(element, "componentName", _link.component);
    if (!_text.empty())
        element.appendText(_text);
    for (const Datum& child : _children)
        child.writeField(element, deferred);
}

void Datum::writeField(const dve::XmlNode& parent, std::vector<DeferredLink>* deferred) const
{
    // A deferred link leaves no element behind. In a component named "Renderer", a link in the
    // field `spriteSheet` is listed under the path {"Renderer", "spriteSheet"}.
    if (deferred && !_link.component.empty()) {
        deferred->push_back({pathFromEntity(parent), _link});
        deferred->back().path.push_back(_field);
    } else {
        writeTo(parent.appendChild(_field), deferred);
    }
}

} // namespace quillmoor

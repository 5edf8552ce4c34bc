#pragma once

#include "foundation/geometry/Geometry.h"

#include <string>
#include <vector>

namespace dve {
class XmlNode;
}

namespace quillmoor {

using dve::Point;

/// A component of an entity, as a field names it.
struct ComponentLink {
    /// Empty for the entity that holds the field.
    std::string entity;
    std::string component;
};

/// A link that was left out of the XML, with the field names that lead from the entity to its place.
struct DeferredLink {
    std::vector<std::string> path;
    ComponentLink target;
};

/// A value as the serializer reads it: a literal, a link, a resource, or an object or list of further values.
class Datum {
public:
    Datum() = default;
    Datum(bool flag);
    Datum(int number);
    Datum(double number);
    Datum(const char* text);
    Datum(std::string text);
    Datum(Point point);
    Datum(ComponentLink link);

    static Datum object(std::string type);
    static Datum resource(const std::string& kind, std::string fileName);

    /// Names the value's class, where its field does not.
    Datum& typed(std::string type);
    /// Sets a field. Fields are written, and so applied, in the order in which they were first set.
    Datum& with(const std::string& field, Datum value);
    /// Appends to a list.
    Datum& add(Datum item);
    /// The field's value, which starts empty.
    Datum& operator[](const std::string& field);

    const std::string& text() const { return _text; }

    /// Fills the element. With `deferred`, links are listed there instead of being written.
    void writeTo(const dve::XmlNode& element, std::vector<DeferredLink>* deferred = nullptr) const;

private:
    void writeField(const dve::XmlNode& parent, std::vector<DeferredLink>* deferred) const;

    std::string _field;
    std::string _type;
    std::string _text;
    std::string _fileName;
    ComponentLink _link;
    std::vector<Datum> _children;
};

} // namespace quillmoor

#pragma once

#include "engine/serialization/ISerializable.h"

namespace dve {

/// The base of enumerations whose members are objects, and whose XML form is a member's name.
class Enumerable : public Object, public ISerializable {
    DVE_CLASS(Enumerable)

public:
    /// Names with their members; a member may have several names, the first of which is written.
    using TypeMap = std::vector<std::pair<std::string_view, const Enumerable*>>;

    virtual const TypeMap& typeMap() const;
    /// The member that an empty element gives a field that held none.
    virtual const Enumerable* defaultType() const;

    /// Null for an unknown name.
    const Enumerable* memberNamed(std::string_view name) const;

    void serialize(const XmlNode& element) override;
    /// Gives the named member: this object only serves to ask. A name of none is refused.
    Value deserialize(const XmlNode& element) override;
};

} // namespace dve

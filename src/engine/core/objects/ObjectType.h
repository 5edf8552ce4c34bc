#pragma once

#include "engine/serialization/ISerializable.h"

namespace dve {

/// A set of type names held as a bit mask, for collision filters and spatial queries.
class ObjectType final : public Object, public ISerializable {
    DVE_CLASS(ObjectType)

public:
    ObjectType() = default;
    explicit ObjectType(const std::string& name) { setTypeName(name); }
    explicit ObjectType(const std::vector<std::string>& names) { setTypeNames(names); }

    /// The shared type that overlaps every other.
    static ObjectType& wildcard();

    std::int32_t bits() const { return static_cast<std::int32_t>(_bits); }
    /// The name of the lowest bit; empty for the empty set.
    std::string typeName() const;
    void setTypeName(const std::string& name);
    /// Lowest bit first.
    std::vector<std::string> typeNames() const;
    void setTypeNames(const std::vector<std::string>& names);

    void add(const std::string& name);
    void remove(const std::string& name);
    /// Whether the two share a name. Data calls it "and".
    bool overlaps(const ObjectType* other) const { return other && (_bits & other->_bits) != 0; }

    void serialize(const XmlNode& element) override;
    Value deserialize(const XmlNode& element) override;

private:
    std::uint32_t _bits = 0;
};

} // namespace dve

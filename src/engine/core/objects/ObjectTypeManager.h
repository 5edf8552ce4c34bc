#pragma once

#include "engine/core/objects/ObjectType.h"

#include <unordered_map>

namespace dve {

/// Gives each object type's name a bit, in order of first use. Only the first 32 names get one; later names
/// match nothing.
class ObjectTypeManager final : public Object {
    DVE_CLASS(ObjectTypeManager)

public:
    /// The indices handed out so far.
    std::uint32_t typeCount() const { return _typeCount; }
    /// In order of their indices.
    std::vector<std::string> allTypeNames() const;

    /// The name's bit, handed out now if the name is new. The empty name has none.
    std::uint32_t getType(const std::string& name);
    /// The name whose bit is exactly this mask, or none.
    Text getTypeName(std::uint32_t mask) const;
    bool doesTypeExists(const std::string& name) const { return _typeList.contains(name); }

    /// These two hand out no bit: a name that was never used matches nothing.
    bool doesTypeMatch(const ObjectType* type, const std::string& name) const;
    bool doesTypeOverlap(const ObjectType* type, const std::string& name) const;

    bool doTypesMatch(const ObjectType* a, const ObjectType* b) const
    {
        return a && b && a->bits() == b->bits();
    }
    bool doTypesOverlap(const ObjectType* a, const ObjectType* b) const { return a && a->overlaps(b); }

    /// Gives the name a chosen index, unless that has a name already.
    void registerFlag(int index, const std::string& name);
    /// Forgets the name; its index is not handed out again.
    void unRegisterFlag(const std::string& name);

private:
    static constexpr std::uint32_t maxTypes = 64;

    std::uint32_t knownMask(const std::string& name) const;

    std::uint32_t _typeCount = 0;
    std::unordered_map<std::string, std::uint32_t> _typeList;
    std::array<Text, maxTypes> _bitList;
};

} // namespace dve

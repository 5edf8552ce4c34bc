/*
 * Maps object type names to bit positions and back. _typeList goes from name to index and _bitList
 * from index to name, and registerFlag and unRegisterFlag change both together. getType hands out
 * the next index at _typeCount, while the match and overlap queries go through knownMask and
 * register nothing.
 */
#include "engine/core/objects/ObjectTypeManager.h"

#include "engine/debug/Logger.h"

#include <bit>

namespace dve {

void ObjectTypeManager::describe(ClassBuilder<ObjectTypeManager>& type)
{
    type.named("com.dorvik.engine.core.ObjectTypeManager");
}

std::vector<std::string> ObjectTypeManager::allTypeNames() const
{
    std::vector<std::string> names;
    // Null entries are indices that were skipped or whose name was forgotten.
    for (const Text& name : _bitList)
        if (!name.isNull())
            names.push_back(name.str());
    return names;
}

std::uint32_t ObjectTypeManager::getType(const std::string& name)
{
    if (!name.empty() && !doesTypeExists(name)) {
        if (_typeCount == maxTypes)
            Logger::warn(this, "GetObjectType", "Only 64 unique object types can be created.");
        else
            registerFlag(static_cast<int>(_typeCount), name);
    }
    // Gives 0 for the empty name, for a name refused above, and for one at index 32 or higher,
    // which the 32-bit mask cannot hold.
    return knownMask(name);
}

Text ObjectTypeManager::getTypeName(std::uint32_t mask) const
{
    // A mask of 8 gives index 3; 0 and masks of several bits are turned away before the array is
    // read.
    return std::has_single_bit(mask) ? _bitList[std::countr_zero(mask)] : Text();
}

bool ObjectTypeManager::doesTypeMatch(const ObjectType* type, const std::string& name) const
{
    // The overlap test comes first so that an unknown name, whose mask is 0, does not match an
    // empty set.
    return doesTypeOverlap(type, name) && static_cast<std::uint32_t>(type->bits()) == knownMask(name);
}

bool ObjectTypeManager::doesTypeOverlap(const ObjectType* type, const std::string& name) const
{
    return type && (static_cast<std::uint32_t>(type->bits()) & knownMask(name)) != 0;
}

void ObjectTypeManager::registerFlag(int index, const std::string& name)
{
    // A negative index turns into a huge unsigned one, so the one comparison below catches it too.
    const auto position = static_cast<std::uint32_t>(index);
    if (position >= maxTypes)
        throw RangeError(fmt::format("There is no object type index {}.", index));
    if (!_bitList[position].isNull())
        return;
    // Done before _bitList is written, so a name that already has an index throws with nothing
    // changed.
    if (!_typeList.emplace(name, position).second)
        throw Error("Name already assigned to another bit!");
    _bitList[position] = name;
    // Registering index 5 while the count is 2 makes it 6, so getType goes on at 6 and passes over
    // 2 to 4.
    _typeCount = std::max(_typeCount, position + 1);
}

void ObjectTypeManager::unRegisterFlag(const std::string& name)
{
    if (const auto entry = _typeList.extract(name))
        _bitList[entry.mapped()] = nullptr;
}

std::uint32_t ObjectTypeManager::knownMask(const std::string& name) const
{
    const auto found = _typeList.find(name);
    return found != _typeList.end() && found->second < 32 ? 1U << found->second : 0;
}

} // namespace dve

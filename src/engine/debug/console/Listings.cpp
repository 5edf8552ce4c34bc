// The commands that print the display list and the tree of engine objects.

#include "engine/DVE.h"
#include "engine/core/objects/DVGroup.h"
#include "engine/core/objects/DVSet.h"
#include "engine/debug/Logger.h"
#include "engine/debug/console/Console.h"
#include "engine/entity/IEntity.h"
#include "engine/serialization/TypeUtility.h"
#include "foundation/Lists.h"
#include "platform/stage/Stage.h"

namespace dve {

namespace {

// An object named "hero" of class Unit with alias "h" gives "hero (Unit) alias = h"; without an
// alias the line ends after the class.
std::string listingOf(const IDVObject& object)
{
    const std::string className = TypeUtility::getObjectClassName(&object);
    if (object.name().empty() && object.alias().empty())
        return fmt::format("[anonymous] ({})", className);
    return fmt::format("{} ({}){}", object.name(), className,
                       object.alias().isNull() ? "" : " alias = " + object.alias().str());
}

template <class Collection>
void appendMembers(std::vector<Ref<IDVObject>>& members, const Collection* collection)
{
    // A null collection, which is what a failed cast in membersOf gives, stops the loop before
    // length() is called and adds nothing.
    for (int index = 0; collection && index < collection->length(); ++index)
        members.emplace_back(collection->getItem(index));
}

/// Empty for anything but a set or a group.
std::vector<Ref<IDVObject>> membersOf(const IDVObject& object)
{
    std::vector<Ref<IDVObject>> members;
    appendMembers(members, dynamic_cast<const DVSet*>(&object));
    appendMembers(members, dynamic_cast<const DVGroup*>(&object));
    return members;
}

} // namespace

void Console::printDisplayList()
{
    // The walk is an argument of print, so it runs and prints its own lines before the total
    // appears below them.
    Logger::print(reporter, " {} total display objects.", _listDisplayObjects(&DVE::mainStage(), 0));
}

void Console::printObjectTree()
{
    std::vector<const IDVObject*> ancestors;
    Logger::print(reporter, " {} total DVObjects.", _listDVObjects(DVE::rootGroup(), ancestors));
}

// Prints the object before its children and returns the size of the subtree, itself included: a
// parent with two childless children gives 1 + 1 + 1 = 3. A null object prints nothing and counts
// 0.
int Console::_listDisplayObjects(const DisplayObject* object, int depth)
{
    if (!object)
        return 0;
    Logger::print(reporter, "{}{} ({},{}) visible={}", generateIndent(depth),
                  object->name().empty() ? "null" : object->name(), numberToString(object->x()),
                  numberToString(object->y()), object->visible());
    int total = 1;
    for (std::size_t index = 0; index < object->childObjects().size(); ++index)
        total += _listDisplayObjects(object->childObjects()[index].get(), depth + 1);
    return total;
}

// The ancestors are the path from the root down to the object's holder, so their number is the
// depth. An object found among them is printed and counted once more but not entered, which ends
// the cycle: if A holds B and B holds A, the lines are A, B, A and the result is 3. An object held
// in two separate branches is listed in full under both.
int Console::_listDVObjects(IDVObject* object, std::vector<const IDVObject*>& ancestors)
{
    if (!object)
        return 0;
    const int depth = static_cast<int>(ancestors.size());
    Logger::print(reporter, "{}{}", generateIndent(depth), listingOf(*object));
    // Sets can hold each other, and the groups that they are in.
    if (containsItem(ancestors, object))
        return 1;

    // Components are shown one level deeper, like members, but do not add to the total.
    if (const IEntity* entity = object->asEntity())
        for (const auto& component : entity->lookupComponentsByType(classOf<IEntityComponent>()))
            Logger::print(reporter, "{}{} ({})", generateIndent(depth + 1), component->name(),
                          TypeUtility::getObjectClassName(component));

    int total = 1;
    // The push must be undone after the loop, or the object's later siblings would be indented too
    // far and could be mistaken for part of a cycle.
    ancestors.push_back(object);
    for (const auto& member : membersOf(*object))
        total += _listDVObjects(member.get(), ancestors);
    ancestors.pop_back();
    return total;
}

std::string Console::generateIndent(int depth)
{
    // A negative depth is raised to 0 first, because as an unsigned string length it would become
    // enormous. Depth 3 gives six spaces.
    return std::string(2 * std::max(depth, 0), ' ');
}

} // namespace dve

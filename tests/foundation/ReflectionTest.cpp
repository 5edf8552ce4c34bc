/*
 * Describes a small class to the reflection layer and then uses it by name alone: members are read
 * and written as Value, a method is called through a bound Function, and the class is found and
 * constructed through a registry. Gadget declares one member for each kind of access, and its
 * describe function ties the names to them. The tests share no object; each makes its own.
 */
#include "foundation/reflection/ClassRegistry.h"

#include <gmock/gmock.h>

namespace dve::test {
namespace {

class IShiny {
    DVE_INTERFACE(IShiny, "test.IShiny")
};

class Gadget : public Object, public IShiny {
    DVE_CLASS(Gadget)

public:
    Point position() const { return _position; }
    void setPosition(Point position) { _position = position; }
    double scaled(double number, int factor) const { return number * factor; }

    int count = 0;
    bool flag = false;
    Text label;
    // Live makes reads by name yield the point itself, whereas the plain Point behind the position
    // property is handed out as a copy.
    Live<Point> size;
    Weak<IShiny> peer;
    std::vector<Ref<Gadget>> parts;

private:
    Point _position;
};

void Gadget::describe(ClassBuilder<Gadget>& type)
{
    // The trailing {2} is the default for the last parameter of scaled, and "fixed" has a getter
    // but no setter.
    type.named("test.things.Gadget")
        .implements<IShiny>()
        .field("count", &Gadget::count)
        .field("flag", &Gadget::flag)
        .field("label", &Gadget::label)
        .field("size", &Gadget::size)
        .field("peer", &Gadget::peer)
        .field("parts", &Gadget::parts)
        .property("position", &Gadget::position, &Gadget::setPosition)
        .property("fixed", [](Gadget&) { return 7; })
        .method("scaled", &Gadget::scaled, {2});
}

TEST(Reflection, WritesConvertToTheDeclaredType)
{
    const auto gadget = makeRef<Gadget>();
    // Text goes through a number to reach an int: " -3.7 " is cut to -3, and "many" is no number,
    // hence 0. A flag asks whether the text is empty, so "0" is true. An undefined label reads
    // back as null.
    const std::tuple<const char*, Value, Value> cases[] = {
        {"count", " -3.7 ", -3}, {"count", "many", 0},   {"flag", "0", true},
        {"label", 1.5, "1.5"},   {"label", {}, nullptr}, {"peer", gadget, gadget},
    };
    for (const auto& [name, written, read] : cases) {
        gadget->setMember(name, written);
        EXPECT_EQ(gadget->getMember(name), read) << name;
    }
}

TEST(Reflection, ARefusedWriteThrowsAndChangesNothing)
{
    const auto gadget = makeRef<Gadget>();
    gadget->setMember("parts", Array::of({makeRef<Gadget>()}));
    // One unfit element refuses the whole list, and the single part stored before must survive;
    // converting in place would lose it.
    EXPECT_THROW(gadget->setMember("parts", Array::of({nullptr, "text"})), TypeError);
    EXPECT_EQ(gadget->parts.size(), 1U);
    EXPECT_THROW(gadget->setMember("position", nullptr), TypeError);
    // These fail for three reasons: no setter, a method, and no such member.
    for (const char* name : {"fixed", "scaled", "missing"})
        EXPECT_THROW(gadget->setMember(name, 1), ReferenceError) << name;
}

TEST(Reflection, ALivePointIsReachedAndAPlainOneCopied)
{
    const auto gadget = makeRef<Gadget>();
    const Value size = gadget->getMember("size");
    size.object()->setMember("x", 5);
    gadget->getMember("position").object()->setMember("x", 5);
    EXPECT_EQ(gadget->size->x, 5);
    EXPECT_EQ(gadget->position().x, 0);

    gadget->setMember("size", Point{1, 1});
    // The point fetched earlier keeps x=5, so the write put another point in its place and did not
    // overwrite the old one.
    EXPECT_EQ(size.toString(), "(x=5, y=0)");
}

TEST(Reflection, BoundMethodsConvertAndCountTheirArguments)
{
    const Value method = makeRef<Gadget>()->getMember("scaled");
    const auto call = [&](std::vector<Value> arguments) {
        return method.as<Function>()->call({}, arguments);
    };
    // With factor left out, "4" becomes 4 * 2 = 8. In the next call 3.9 is cut to the int 3, which
    // gives 12.
    EXPECT_EQ(call({"4"}), Value(8));
    EXPECT_EQ(call({4, 3.9}), Value(12));
    EXPECT_THROW(call({}), ArgumentCountError);
    EXPECT_THROW(call({1, 2, 3}), ArgumentCountError);
}

TEST(ClassRegistry, FindsAClassByEitherNameAndItsInterfacesToo)
{
    ClassRegistry registry;
    registry.add<Gadget>();
    EXPECT_EQ(registry.find("test.things::Gadget"), &classOf<Gadget>());
    // Only the class was added, yet its interface can be found as well. It can test instances but
    // not make any.
    EXPECT_TRUE(registry.find("test.IShiny")->isInstance(registry.find("test.things.Gadget")->construct()));
    EXPECT_THROW(registry.find("test.IShiny")->construct(), TypeError);
}

} // namespace
} // namespace dve::test

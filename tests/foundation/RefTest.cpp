#include "foundation/Ref.h"

#include <gmock/gmock.h>

namespace dve::test {
namespace {

class IPart {
public:
    virtual ~IPart() = default;
};

class Part : public Object, public IPart {};

/// Hands out links to itself while it is being freed, as an owner that tells its parts it is going does.
class Talker : public Object {
public:
    explicit Talker(Weak<Talker>& heardLast) : _heardLast(heardLast) {}
    ~Talker() override
    {
        const Ref<Talker> self = this;
        _heardLast = self;
    }

private:
    Weak<Talker>& _heardLast;
};

TEST(Ref, AWeakLinkReadsNullOnceTheLastRefHasGone)
{
    auto part = makeRef<Part>();
    const Weak<Part> weak = part;
    const Weak<Part> copy = weak;
    Ref<Part> second = weak.lock();
    part = nullptr;
    EXPECT_EQ(copy.get(), second.get());

    second = nullptr;
    EXPECT_FALSE(weak);
    EXPECT_FALSE(copy);
    EXPECT_EQ(copy.lock(), nullptr);
    EXPECT_EQ(Weak<Part>(weak).get(), nullptr);
}

TEST(Ref, AnInterfaceIsTheSameObjectAndKeepsItAlive)
{
    const Weak<Part> weak = [] {
        const auto part = makeRef<Part>();
        const Ref<IPart> asInterface = part;
        EXPECT_EQ(asInterface, part);
        EXPECT_EQ(asInterface.object(), part.get());
        EXPECT_EQ(asInterface.as<Part>(), part);
        EXPECT_EQ(Ref<Object>(part).as<Talker>(), nullptr);
        return Weak<Part>(part);
    }();
    EXPECT_FALSE(weak);

    Ref<IPart> kept = makeRef<Part>();
    const Weak<IPart> weakInterface = kept;
    EXPECT_EQ(weakInterface.get(), kept.get());
    kept = nullptr;
    EXPECT_FALSE(weakInterface);
}

TEST(Ref, AnObjectThatPassesItselfAroundWhileItIsFreedIsFreedOnce)
{
    Weak<Talker> heardLast;
    makeRef<Talker>(heardLast);
    EXPECT_FALSE(heardLast);
    EXPECT_EQ(heardLast.lock(), nullptr);
}

} // namespace
} // namespace dve::test

/*
 * Pins down when counted references free an object and what weak links read before, during and
 * after that. Parts are held through their class and through an interface, and both must share one
 * count. Talker covers the moment of destruction itself, when its destructor hands out new
 * references to an object whose count has already run out.
 */
#include "foundation/Ref.h"

#include <gmock/gmock.h>

namespace dve::test {
namespace {

class IPart {
public:
    virtual ~IPart() = default;
};

class Part : public Object, public IPart {};

/// Passes itself around while it is being freed, as an owner that tells its parts it is going does, and notes
/// whether weak links to it still lead to it then.
class Talker : public Object {
public:
    // The link is held by reference because it can be set only once the object exists; the test
    // assigns it after construction.
    Talker(const Weak<Talker>& earlier, bool& reachable) : _earlier(earlier), _reachable(reachable) {}
    ~Talker() override
    {
        // This takes the count up from zero and back at the end of the destructor, which must not
        // start a second destruction.
        const Ref<Talker> self = this;
        _reachable = _earlier.lock() || Weak<Talker>(self).lock();
    }

private:
    const Weak<Talker>& _earlier;
    bool& _reachable;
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
        // Both strong references end with the lambda, so the weak link that comes out must already
        // be empty, though one of them was to the interface.
        return Weak<Part>(part);
    }();
    EXPECT_FALSE(weak);

    Ref<IPart> kept = makeRef<Part>();
    const Weak<IPart> weakInterface = kept;
    EXPECT_EQ(weakInterface.get(), kept.get());
    kept = nullptr;
    EXPECT_FALSE(weakInterface);
}

TEST(Ref, WhileAnObjectIsFreedNoWeakLinkLeadsToItAndPassingItAroundFreesItOnce)
{
    Weak<Talker> earlier;
    bool reachable = true;
    auto talker = makeRef<Talker>(earlier, reachable);
    earlier = talker;
    talker = nullptr;
    EXPECT_FALSE(reachable);
    EXPECT_FALSE(earlier);
}

} // namespace
} // namespace dve::test

#include "engine/core/objects/DVGroup.h"
#include "engine/components/DataComponent.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

using DVGroupTest = EngineTest;

// Without the destroy, each of these cycles would outlive the test, and the leak checker would say so.
TEST_F(DVGroupTest, DestroyBreaksTheCyclesOfGroupsAndEntitiesButFreesNothing)
{
    auto outer = makeRef<DVGroup>(), inner = makeRef<DVGroup>();
    outer->initialize("Outer");
    inner->initialize("Inner");
    inner->setOwningGroup(outer.get());
    outer->setOwningGroup(inner.get());
    auto entity = newEntity("Bird");
    entity->setOwningGroup(inner.get());
    addComponent<DataComponent>(entity, "Data")->setMember("me", entity);
    const Weak<DVGroup> weakOuter = outer, weakInner = inner;
    const Weak<IEntity> weakEntity = entity;

    outer->destroy();
    EXPECT_TRUE(outer->destroyed() && inner->destroyed() && entity->destroyed());
    EXPECT_EQ(entity->lookupComponentByName("Data"), nullptr);
    EXPECT_EQ(DVE::lookup("Inner"), nullptr);
    // What is still held stays readable.
    EXPECT_EQ(weakEntity->name(), "Bird");

    outer = inner = nullptr;
    entity = nullptr;
    EXPECT_FALSE(weakOuter);
    EXPECT_FALSE(weakInner);
    EXPECT_FALSE(weakEntity);
}

} // namespace
} // namespace dve::test

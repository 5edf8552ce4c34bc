/*
 * Checks that the rendering mode is GPU while a `GpuKit` lives and CPU once its last reference is
 * gone.
 */
#include "engine/DVE.h"
#include "platform/gpu/GpuKit.h"
#include "support/EngineTest.h"

namespace dve::test {
namespace {

using RenderingModeTest = EngineTest;

TEST_F(RenderingModeTest, IsGpuForAsLongAsAKitExists)
{
    auto kit = makeRef<GpuKit>(Rectangle{0, 0, 100, 100});
    EXPECT_EQ(DVE::renderingMode(), "GPU");
    kit = nullptr;
    EXPECT_EQ(DVE::renderingMode(), "CPU");
}

} // namespace
} // namespace dve::test

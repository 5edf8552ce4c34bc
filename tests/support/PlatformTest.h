#pragma once

#include "support/PlatformRig.h"

#include <gmock/gmock.h>

namespace dve::test {

/// The fixture of tests that need the platform but no engine. A report that the test does not take fails it.
class PlatformTest : public testing::Test, public PlatformRig {
protected:
    void TearDown() override { EXPECT_THAT(takeReports(), testing::IsEmpty()); }
};

} // namespace dve::test

#pragma once

#include "support/EngineRig.h"

#include <gmock/gmock.h>

namespace dve::test {

/// The fixture of tests that need the engine. A warning, error or report that the test does not take fails
/// it.
class EngineTest : public testing::Test, public EngineRig {
protected:
    using EngineRig::EngineRig;

    void TearDown() override
    {
        EXPECT_THAT(takeProblems(), testing::IsEmpty());
        EXPECT_THAT(takeReports(), testing::IsEmpty());
    }

    /// Expects that exactly these problems were logged since the last look, each holding the given text.
    template <class... Texts>
    void expectProblems(const Texts&... texts)
    {
        EXPECT_THAT(takeProblems(), testing::ElementsAre(testing::HasSubstr(texts)...));
    }
};

} // namespace dve::test

#pragma once

#include "engine/debug/console/Console.h"
#include "support/EngineTest.h"

namespace dve::test {

using Texts = std::vector<std::string>;

/// The fixture of tests that hand lines to the console.
class ConsoleFixture : public EngineTest {
protected:
    using EngineTest::EngineTest;

    /// Runs the line, and gives what it printed.
    Texts run(std::string_view line)
    {
        takeMessages();
        Console::processLine(line);
        return takeMessages();
    }
};

} // namespace dve::test

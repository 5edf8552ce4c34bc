#include "foundation/Runtime.h"

#include "foundation/Error.h"

namespace dve {

namespace {

Runtime* currentRuntime = nullptr;

// A step may add further steps: a destructor that logs makes the logger anew.
void runBackwards(std::vector<std::function<void()>>& steps)
{
    while (!steps.empty()) {
        const std::function<void()> step = std::move(steps.back());
        steps.pop_back();
        step();
    }
}

} // namespace

Runtime::Runtime()
{
    if (currentRuntime)
        throw Error("Only one runtime can exist at a time.");
    currentRuntime = this;
}

Runtime::~Runtime()
{
    runBackwards(_shutdownSteps);
    runBackwards(_releases);
    currentRuntime = nullptr;
}

void Runtime::atShutdown(std::function<void()> step)
{
    current()._shutdownSteps.push_back(std::move(step));
}

Runtime& Runtime::current()
{
    if (!currentRuntime)
        throw Error("No runtime exists.");
    return *currentRuntime;
}

} // namespace dve

/*
 * Steps the platform by hand: each frame first advances the clock and then runs the stage, while
 * diagnostics collect in the rig.
 */
#include "support/PlatformRig.h"

#include "platform/stage/Diagnostics.h"
#include "platform/stage/Random.h"

#include <thread>

namespace dve::test {

PlatformRig::PlatformRig()
{
    Random::instance().seed(1);
    Diagnostics::instance().sink = [this](const std::string& report) { _reports.push_back(report); };
}

void PlatformRig::frame(double milliseconds)
{
    clock.advance(milliseconds);
    stage.runFrame();
}

void PlatformRig::frames(int count, double milliseconds)
{
    for (int done = 0; done < count; ++done)
        frame(milliseconds);
}

bool PlatformRig::waitUntil(const std::function<bool()>& happened)
{
    // Each attempt sleeps for at least 1 ms, so giving up takes 20 seconds or more.
    for (int attempt = 0; attempt < 20'000 && !happened(); ++attempt) {
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
        frame();
    }
    // Asks again, since the last frame may have brought it about.
    return happened();
}

} // namespace dve::test

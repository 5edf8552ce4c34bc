/*
 * Runs queued steps from the front and stops at the first that is not due, so a release held back
 * also delays everything behind it.
 */
#include "platform/input/InputQueue.h"

#include "platform/stage/Clock.h"
#include "platform/stage/Diagnostics.h"

namespace dve {

void InputQueue::deliver()
{
    ++_frame;
    while (!_entries.empty() && isDue(_entries.front())) {
        const Entry entry = std::move(_entries.front());
        _entries.pop_front();
        if (entry.role == Role::Press)
            _presses.try_emplace(entry.control, Press{Clock::instance().milliseconds(), _frame});
        else if (entry.role == Role::Release)
            _presses.erase(entry.control);
        Diagnostics::guard(entry.step);
    }
}

bool InputQueue::isDue(const Entry& entry) const
{
    const auto press = _presses.find(entry.control);
    if (entry.role != Role::Release || press == _presses.end())
        return true;
    // A press delivered at 1000 ms can be released from 1100 ms on, but not within the same frame.
    return _frame > press->second.frame &&
           Clock::instance().milliseconds() - press->second.time >= shortestPressMilliseconds;
}

} // namespace dve

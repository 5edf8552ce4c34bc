#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <map>

namespace dve {

/// Delivers input in its order, but holds a release back until its press has lasted long enough: the engine
/// samples input in ticks, and would miss a quick click.
class InputQueue {
public:
    static constexpr int shortestPressMilliseconds = 100;

    enum class Device { Keyboard, Touch };
    /// One key or one finger.
    using Control = std::pair<Device, int>;
    using Step = std::function<void()>;

    void add(Step step) { _entries.push_back({Role::Other, {}, std::move(step)}); }
    void addPress(Control control, Step step) { _entries.push_back({Role::Press, control, std::move(step)}); }
    void addRelease(Control control, Step step)
    {
        _entries.push_back({Role::Release, control, std::move(step)});
    }

    /// Runs the steps that are due. Called once before each frame.
    void deliver();

private:
    enum class Role { Press, Release, Other };

    struct Entry {
        Role role;
        Control control;
        Step step;
    };

    struct Press {
        std::int64_t time;
        std::uint64_t frame;
    };

    bool isDue(const Entry& entry) const;

    std::deque<Entry> _entries;
    std::map<Control, Press> _presses;
    std::uint64_t _frame = 0;
};

} // namespace dve

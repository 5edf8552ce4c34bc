/*
 * Builds a tree of timed sections and prints it as a table through the Logger. open moves _current
 * down to a child node and stamps its start; close adds the elapsed time and moves back up to the
 * parent. The key, the wipe and the report are dealt with just before an outermost section begins,
 * when no section is running. _depth counts open sections even while nothing is timed, which is
 * how open and close recognise the outermost one.
 */
#include "engine/debug/Profiler.h"

#include "engine/core/input/InputManager.h"
#include "engine/debug/Logger.h"
#include "platform/stage/Clock.h"

namespace dve {

namespace {

constexpr Reporter reporter("com.dorvik.engine.debug::Profiler");

double ratio(std::int64_t part, std::int64_t whole)
{
    // An empty or just wiped tree has a total of 0; its percentages and averages then print as 0.
    return whole == 0 ? 0 : static_cast<double>(part) / static_cast<double>(whole);
}

} // namespace

std::int64_t Profiler::Node::childrenTotal() const
{
    std::int64_t sum = 0;
    for (const Node& child : children)
        sum += child.timings.total;
    return sum;
}

void Profiler::Node::reset()
{
    // The nodes themselves stay, so pointers to them remain valid, and a section that has not run
    // since still appears in the table with 0 calls.
    timings = {};
    for (Node& child : children)
        child.reset();
}

void Profiler::enter(std::string_view name)
{
    if (isAvailable())
        instance().open(name);
}

void Profiler::exit(std::string_view name)
{
    if (!isAvailable())
        return;
    Profiler& profiler = instance();
    // The name can be checked only while timing, because otherwise _current does not follow the
    // sections. A mismatch throws before anything is closed.
    if (profiler._depth > 0 && profiler._timing && profiler._current->name != name)
        throw Error(
            fmt::format("Mismatched Profiler.enter/Profiler.exit calls, got '{}' but was expecting '{}'",
                        profiler._current->name, name));
    profiler.close();
}

void Profiler::report()
{
    instance()._wantReport = !DVE::IS_SHIPPING_BUILD;
    instance().carryOutRequests();
}

void Profiler::wipe()
{
    instance()._wantWipe = !DVE::IS_SHIPPING_BUILD;
    instance().carryOutRequests();
}

void Profiler::ensureAtRoot()
{
    if (!isAvailable() || instance()._depth == 0)
        return;
    Logger::error(reporter, "ensureAtRoot", "Not at root!");
    instance()._depth = 0;
    instance()._current = &instance()._root;
}

void Profiler::open(std::string_view name)
{
    // Timing may switch only here. A switch between an open and its close would leave _current out
    // of step with _depth.
    if (_depth == 0) {
        _current = &_root;
        followKey();
        carryOutRequests();
    }
    ++_depth;
    if (!_timing)
        return;

    std::list<Node>& siblings = _current->children;
    // A section entered again under the same parent adds to its existing node. The list keeps node
    // addresses stable, which _current and the parent pointers rely on. A section that opens
    // itself gets a child node, so the outer start time is not overwritten.
    const auto found = std::ranges::find(siblings, name, &Node::name);
    _current = found != siblings.end() ? &*found : &siblings.emplace_back(Node{std::string(name), _current});
    _current->timings.start = Clock::instance().milliseconds();
}

void Profiler::close()
{
    if (_depth == 0)
        return;
    --_depth;
    if (!_timing)
        return;

    Timings& timings = _current->timings;
    const std::int64_t duration = Clock::instance().milliseconds() - timings.start;
    ++timings.activations;
    timings.total += duration;
    timings.longest = std::max(timings.longest, duration);
    timings.shortest = std::min(timings.shortest, duration);
    _current = _current->parent;
}

void Profiler::followKey()
{
    InputManager* input = Runtime::find<InputManager>();
    const bool held = input && input->isKeyDown(InputKey::P.keyCode());
    // A press asks for a wipe, so that the new measurement starts from zero; a release asks for
    // the report.
    if (held != enabled)
        (held ? _wantWipe : _wantReport) = true;
    _timing = enabled = held;
}

void Profiler::carryOutRequests()
{
    // A wipe now would clear the start times of running sections, and a report would lack their
    // time, so the requests wait.
    if (_depth > 0)
        return;
    // When both are requested, the wipe goes first and the report shows the cleared tree.
    if (std::exchange(_wantWipe, false))
        _root.reset();
    if (std::exchange(_wantReport, false))
        printReport();
}

void Profiler::printReport()
{
    Logger::print(reporter, "{:<{}}{:<8}{:<8}{:<8}{:<8}{:<8}{:<8}", "name", std::max(nameFieldWidth, 1),
                  "Calls", "Total%", "NonSub%", "AvgMs", "MinMs", "MaxMs");
    if (!_current)
        return;
    // The root is not opened or closed itself, so its total is taken from its children here; the
    // percentages are based on it.
    _root.timings.total = _root.childrenTotal();
    Logger::print(reporter, "+Root");
    printChildren(_root, 1);
}

void Profiler::printChildren(const Node& parent, int depth) const
{
    std::vector<const Node*> children;
    for (const Node& child : parent.children)
        children.push_back(&child);
    // Largest total first; sections with equal totals keep the order in which they were first
    // entered.
    std::ranges::stable_sort(children, std::greater(), [](const Node* node) { return node->timings.total; });

    // The name column shrinks by the indent so that the numbers line up: at depth 1 with the
    // defaults, 3 spaces and a name width of 47.
    const int indent = std::max(depth * indentAmount, 0);
    for (const Node* node : children) {
        const Timings& timings = node->timings;
        // Until a section has run, shortest and longest hold their extreme starting values, which
        // must not reach the table.
        const bool ran = timings.activations > 0;
        // With a root total of 200 ms, a node with 4 calls, 40 ms in all and 30 ms in its children
        // shows 20.00 for Total%, 5.00 for NonSub% and 10.0 for AvgMs.
        Logger::print(reporter, "{}{:<{}}{:<8}{:<8.2f}{:<8.2f}{:<8.1f}{:<8}{:<8}", std::string(indent, ' '),
                      (node->children.empty() ? "-" : "+") + node->name, std::max(nameFieldWidth - indent, 1),
                      timings.activations, 100 * ratio(timings.total, _root.timings.total),
                      100 * ratio(timings.total - node->childrenTotal(), _root.timings.total),
                      ratio(timings.total, timings.activations), ran ? timings.shortest : 0,
                      ran ? timings.longest : 0);
        printChildren(*node, depth + 1);
    }
}

} // namespace dve

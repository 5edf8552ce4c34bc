#pragma once

#include "engine/DVE.h"
#include "foundation/Runtime.h"

#include <list>

namespace dve {

/// Times nested sections while the key P is held, and logs a table of them when it is released. It does
/// nothing in the shipping and editor configurations.
class Profiler {
public:
    /// A section that lasts to the end of the scope.
    class [[nodiscard]] Section {
    public:
        explicit Section(std::string_view name) : _entered(isAvailable())
        {
            if (_entered)
                instance().open(name);
        }
        Section(const Section&) = delete;
        ~Section()
        {
            if (_entered)
                instance().close();
        }

    private:
        bool _entered;
    };

    static Profiler& instance() { return Runtime::get<Profiler>(); }

    /// Calls must pair up, last opened first closed; `Section` sees to that.
    static void enter(std::string_view name);
    static void exit(std::string_view name);

    /// These two act now, or at the next outermost section if some are open.
    static void report();
    static void wipe();

    /// Logs an error and closes them if sections were left open.
    static void ensureAtRoot();

    /// Follows the key P.
    bool enabled = false;
    int nameFieldWidth = 50;
    int indentAmount = 3;

private:
    struct Timings {
        std::int64_t start = 0;
        std::int64_t total = 0;
        int activations = 0;
        std::int64_t longest = INT32_MIN;
        std::int64_t shortest = INT32_MAX;
    };

    struct Node {
        std::int64_t childrenTotal() const;
        void reset();

        std::string name;
        Node* parent = nullptr;
        Timings timings;
        std::list<Node> children;
    };

    static bool isAvailable() { return !DVE::IS_SHIPPING_BUILD && !DVE::IN_EDITOR; }

    void open(std::string_view name);
    void close();
    void followKey();
    void carryOutRequests();
    void printReport();
    void printChildren(const Node& parent, int depth) const;

    /// `enabled` as it stood at the latest outermost section.
    bool _timing = false;
    bool _wantReport = false;
    bool _wantWipe = false;
    int _depth = 0;
    Node _root{"Root"};
    /// Null until the first section.
    Node* _current = nullptr;
};

} // namespace dve

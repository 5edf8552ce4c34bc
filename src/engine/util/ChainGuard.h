#pragma once

#include "foundation/Object.h"

namespace dve {

/// Ends a chain of state changes and triggers that cause each other without end. Each link holds a guard
/// while it runs, and does nothing when the guard is false.
///
/// Once a chain has gone too deep, all of its further links are refused: one that branches would otherwise
/// run to the limit again from every level.
class ChainGuard {
public:
    static constexpr int maxDepth = 64;

    /// The first refusal of a chain is logged in the name of that object and method.
    ChainGuard(const Object* reporter, std::string_view method);
    ChainGuard(const ChainGuard&) = delete;
    ChainGuard& operator=(const ChainGuard&) = delete;
    ~ChainGuard();

    explicit operator bool() const { return !_chain.broken; }

private:
    struct Chain {
        int depth = 0;
        bool broken = false;
    };

    Chain& _chain;
};

} // namespace dve

/*
 * Counts the guards alive on one shared Chain and marks it broken at the limit; the last guard to
 * go clears the mark.
 */
#include "engine/util/ChainGuard.h"

#include "engine/debug/Logger.h"
#include "foundation/Runtime.h"

namespace dve {

ChainGuard::ChainGuard(const Object* reporter, std::string_view method) : _chain(Runtime::get<Chain>())
{
    if (_chain.depth == maxDepth && !std::exchange(_chain.broken, true))
        Logger::error(reporter, method,
                      "States or triggers keep causing each other; stopped at a depth of {}.", maxDepth);
    // Refused links count too, since the destructor takes one off regardless.
    ++_chain.depth;
}

ChainGuard::~ChainGuard()
{
    if (--_chain.depth == 0)
        _chain.broken = false;
}

} // namespace dve

/*
 * Names a broken thread rule on stderr, then aborts; `what` continues the sentence, so it must be
 * a verb phrase.
 */
#include "foundation/SideThread.h"

#include <cstdio>
#include <cstdlib>

namespace dve {

void SideThread::breach(const char* what)
{
    std::fprintf(stderr, "A thread beside the game's %s: only the game's thread may.\n", what);
    std::abort();
}

void SideThread::misplaced(const char* what)
{
    std::fprintf(stderr, "The game's thread %s: only a thread beside it may.\n", what);
    std::abort();
}

} // namespace dve

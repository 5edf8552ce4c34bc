/*
 * Opens web pages or merely records them: `open` checks the address before either form's `show`
 * receives it.
 */
#include "platform/io/Browser.h"

#include "platform/io/Address.h"
#include "platform/stage/Diagnostics.h"

#include <SDL.h>
#include <fmt/format.h>

namespace dve {

Browser& Browser::instance()
{
    return Runtime::get<Browser>();
}

bool Browser::open(const std::string& address)
{
    return isWebAddress(address) && show(address);
}

bool SystemBrowser::show(const std::string& address)
{
    if (SDL_OpenURL(address.c_str()) == 0)
        return true;
    Diagnostics::report(fmt::format("Cannot open {} in a browser: {}", address, SDL_GetError()));
    return false;
}

bool RecordingBrowser::show(const std::string& address)
{
    ++openedCount;
    // Makes room before adding: the seventeenth address pushes out the first, while openedCount
    // goes on to 17.
    if (opened.size() == addressesKept)
        opened.pop_front();
    opened.push_back(address);
    return true;
}

} // namespace dve

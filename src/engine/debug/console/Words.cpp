#include "engine/debug/console/Words.h"

#include "engine/DVUtil.h"

namespace dve {

namespace {

/// The length, quotes included, of the word with which the text begins; 0 if it begins with none.
std::size_t leadingWordLength(std::string_view text)
{
    if (text.front() != '"' && text.front() != '\'')
        return std::min(text.find_first_of(" \t\n\f\r\"'"), text.size());
    const std::size_t partner = text.find(text.front(), 1);
    return partner == std::string_view::npos ? 0 : partner + 1;
}

} // namespace

std::vector<std::string> splitIntoWords(std::string_view line)
{
    std::vector<std::string> words;
    while (!line.empty()) {
        const std::size_t length = leadingWordLength(line);
        if (length > 0)
            words.push_back(DVUtil::trim(DVUtil::trim(line.substr(0, length), "'"), "\""));
        line.remove_prefix(std::max<std::size_t>(length, 1));
    }
    return words;
}

} // namespace dve

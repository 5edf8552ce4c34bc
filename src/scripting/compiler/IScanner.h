#pragma once

#include "scripting/compiler/Token.h"

namespace dve {

/// Where the parser gets its tokens.
class IScanner {
public:
    virtual ~IScanner() = default;

    virtual void rewind() = 0;
    /// None at the end of the text, however often it is asked.
    virtual std::optional<Token> getToken() = 0;
    /// The line on which the last token ended, counted from 1.
    virtual int getLineNumber() const = 0;
    /// The text of that line, without its line feed.
    virtual std::string getLine() const = 0;
};

} // namespace dve

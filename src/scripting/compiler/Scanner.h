#pragma once

#include "scripting/compiler/IScanner.h"

namespace dve {

/// Cuts the text of a script into tokens. Text that makes none is a `VMSyntaxError`.
class Scanner final : public IScanner {
public:
    explicit Scanner(std::string source = {}) : _source(std::move(source)) {}

    const std::string& source() const { return _source; }
    /// Also rewinds.
    void setSource(std::string source);

    void rewind() override
    {
        _index = _tokenStart = _tokenEnd = 0;
        _openComment.reset();
    }
    std::optional<Token> getToken() override;
    int getLineNumber() const override;
    std::string getLine() const override;
    /// Where the last token that was asked for begins, or the one that could not be read; the end of the text
    /// once there are none.
    std::size_t tokenStart() const { return _tokenStart; }
    /// Where that token ends; at its start if it could not be read.
    std::size_t tokenEnd() const { return _tokenEnd; }
    /// Where a block comment begins that runs to the end of the text, once the scanner has reached it. Such a
    /// comment is no error of its own: it takes whatever the text still lacked.
    std::optional<std::size_t> openComment() const { return _openComment; }

private:
    std::string_view scanned() const { return std::string_view(_source).substr(0, _index); }
    std::string_view rest() const { return std::string_view(_source).substr(_index); }

    bool skip(std::string_view text);
    void skipWhile(bool (*belongs)(char));
    void skipPast(std::string_view end);
    void skipBlanksAndComments();
    void skipBlockComment();

    Token scanToken();
    Token scanWord();
    Token scanNumeral();
    Token scanString();
    Token scanOperator();

    std::string _source;
    std::size_t _index = 0;
    std::size_t _tokenStart = 0;
    std::size_t _tokenEnd = 0;
    std::optional<std::size_t> _openComment;
};

} // namespace dve

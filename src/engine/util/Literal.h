#pragma once

#include "foundation/values/Value.h"

namespace dve {

/// Whether the text of a property reference stands for itself: it holds none of "@", "#" and "!".
inline bool isLiteral(const Text& text)
{
    return text.str().find_first_of("@#!") == std::string::npos;
}

/// A text with which values are compared in every tick, read once so that no comparison formats or parses.
/// It is held as a name: a value that is the same name, such as a state's, then matches without a look at
/// the characters, and texts of other lengths differ without one.
class Literal {
public:
    explicit Literal(Text text = {});

    const Text& text() const { return _text; }
    /// The numeric form; 0 for none.
    double number() const { return _number; }
    /// Whether it is a number's text form, and so can ever be that of a number.
    bool spellsNumber() const { return _spellsNumber; }

    /// Whether this is the value's text form. None counts as "null".
    bool isTextOf(const Value& value) const;

private:
    Text _text;
    double _number;
    /// True of "1.5", but not of "1.50", which is no number's text form.
    bool _spellsNumber;
};

} // namespace dve

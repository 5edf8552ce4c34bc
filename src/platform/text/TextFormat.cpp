/*
 * Gives reflection the name of the text format class and its five fields, each under its own name.
 */
#include "platform/text/TextFormat.h"

namespace dve {

void TextFormat::describe(ClassBuilder<TextFormat>& type)
{
    type.named("TextFormat")
        .field("font", &TextFormat::font)
        .field("size", &TextFormat::size)
        .field("color", &TextFormat::color)
        .field("bold", &TextFormat::bold)
        .field("italic", &TextFormat::italic);
}

} // namespace dve

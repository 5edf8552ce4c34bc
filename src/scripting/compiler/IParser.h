#pragma once

#include "scripting/machine/WordCode.h"

namespace dve {

/// Turns a script into a program.
class IParser {
public:
    virtual ~IParser() = default;

    /// With a target, the program's opcode words carry their handlers and the machine is set to call them.
    virtual Ref<WordCode> parse(VirtualMachine* target = nullptr) = 0;
};

} // namespace dve

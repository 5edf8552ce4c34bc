#pragma once

#include "foundation/reflection/Reflection.h"
#include "scripting/compiler/Parser.h"
#include "scripting/compiler/Scanner.h"
#include "scripting/compiler/VMSyntaxError.h"
#include "scripting/machine/VirtualMachine.h"

#include <gmock/gmock.h>

namespace dve::test {

/// A script and what it should give, as text.
struct ScriptCase {
    std::string source;
    std::string expected;
};

/// A machine that knows the type `Point`, with no engine around it.
class ScriptTest : public testing::Test {
protected:
    ScriptTest() { setGlobal("Point", &classOf<PointObject>()); }

    Ref<WordCode> compile(const std::string& source)
    {
        scanner.setSource(source);
        return parser.parse(machine.get());
    }

    /// Runs a script and gives what it left in the global `r`.
    Value run(const std::string& source)
    {
        machine->evaluate(compile(source));
        return global("r");
    }

    Value global(Name name) const { return machine->getGlobalObject().getMember(name); }
    void setGlobal(Name name, const Value& value) { machine->getGlobalObject().setMember(name, value); }

    Ref<VirtualMachine> machine = makeRef<VirtualMachine>();
    Scanner scanner;
    Parser parser{&scanner};
};

} // namespace dve::test

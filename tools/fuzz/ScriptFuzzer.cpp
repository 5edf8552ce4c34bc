// Feeds arbitrary text to the scanner, the parser and, for texts that cannot loop, the machine. Any text must
// either compile or raise a syntax error, and any program must end in a value or a run-time error: every
// other outcome, a crash or an exception of another kind, is a finding.

#include "Finding.h"
#include "foundation/geometry/Boxed.h"
#include "foundation/reflection/Reflection.h"
#include "scripting/compiler/Parser.h"
#include "scripting/compiler/Scanner.h"
#include "scripting/compiler/VMSyntaxError.h"
#include "scripting/machine/VirtualMachine.h"

namespace {

using namespace dve;
using namespace dve::fuzz;

[[noreturn]] void report(const char* stage, const std::exception& error)
{
    finding(fmt::format("{} raised an exception of the wrong kind: {}", stage, error.what()));
}

/// Scans the whole text, as far as it scans, and says whether it holds a statement that can repeat code
/// without end: those programs are not run. Such a statement begins with a keyword, a whole word in any case,
/// as the scanner tells: `random`, `format` or `before` only hold one's letters, and neither does a string.
/// Recursion ends at the machine's limit on open calls.
bool scanForLoops(const std::string& text)
{
    Scanner scanner(text);
    bool mayLoop = false;
    try {
        while (const std::optional<Token> token = scanner.getToken())
            mayLoop = mayLoop || token->type == "while" || token->type == "for" || token->type == "loop" ||
                      token->type == "do";
    } catch (const VMSyntaxError&) {
        // Such a text does not compile either.
    }
    return mayLoop;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const bool mayLoop = scanForLoops(text);

    const auto machine = makeRef<VirtualMachine>();
    machine->getGlobalObject().setMember("Point", &classOf<PointObject>());
    Scanner scanner(text);
    Ref<WordCode> code;
    try {
        code = Parser(&scanner).parse(machine.get());
    } catch (const Error&) {
        // A syntax error, or an operation on literals that fails as the parser works it out.
        return 0;
    } catch (const std::exception& error) {
        report("The parser", error);
    }

    if (mayLoop)
        return 0;
    try {
        for (bool suspended = machine->evaluate(code); suspended; suspended = machine->execute()) {
        }
    } catch (const Error&) {
    } catch (const std::exception& error) {
        report("The machine", error);
    }
    return 0;
}

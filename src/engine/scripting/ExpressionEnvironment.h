#pragma once

#include "foundation/Runtime.h"
#include "scripting/machine/VirtualMachine.h"

#include <unordered_map>

namespace dve {

/// A compiled expression, shared by every reference with the same text.
struct ExpressionByteCode final : Object {
    ExpressionByteCode(std::string expression, Ref<WordCode> byteCode)
        : expression(std::move(expression)), byteCode(std::move(byteCode))
    {
    }
    /// An operand word may hold a component, which may hold a reference to this very text.
    ~ExpressionByteCode() override { byteCode->clearOperands(); }

    const std::string expression;
    const Ref<WordCode> byteCode;
    /// The references that adopted it, less those destroyed. It stays cached at 0.
    int referenceCount = 0;
};

/// What all expression references share: the machine with its globals, and the cache of compiled texts.
///
/// The first reference makes it. It copies `DVE::GLOBAL_DYNAMIC_OBJECT()` at that moment and never again.
class ExpressionEnvironment {
public:
    static ExpressionEnvironment& instance() { return Runtime::get<ExpressionEnvironment>(); }

    ExpressionEnvironment();

    /// Null when the text has not been compiled.
    ExpressionByteCode* findCachedExpressionCode(const std::string& expression) const;
    /// From the cache, if it is there. A syntax error leaves no entry, and is a `VMSyntaxError` that quotes
    /// the text as its author wrote it, `written`, from which `expression` was rewritten, and says where in
    /// it.
    ExpressionByteCode& compile(const std::string& expression, std::string_view written);

    /// Runs a compiled expression with that `Self`, also from inside another. A run that suspends leaves
    /// `result` as it is.
    void evaluate(const Ref<WordCode>& code, const Value& self, Value& result);

private:
    void runNested(const Ref<WordCode>& code, const Value& self, Value& result);
    void run(const Ref<WordCode>& code, const Value& self, Value& result);

    Ref<VirtualMachine> _machine = makeRef<VirtualMachine>();
    MemberSlot _self{"Self"};
    MemberSlot _result{"returnVal"};
    std::unordered_map<std::string_view, Ref<ExpressionByteCode>> _expressionCache;
};

} // namespace dve

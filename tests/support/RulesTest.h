#pragma once

#include "support/EngineTest.h"
#include "support/RuleMarkup.h"

namespace dve::test {

/// The fixture of tests of rules and actions. It builds one entity, the subject, and has actions that note
/// what happens to them.
class RulesTest : public EngineTest {
protected:
    explicit RulesTest(Configuration configuration = Configuration::Development);

    /// Notes "name" when it runs, "-name" when it is stopped and "~name" when it is destroyed.
    static std::string probe(std::string_view name);
    static std::string persistentProbe(std::string_view name);
    /// An action that destroys its entity.
    static std::string selfDestruction();
    /// The notes since the last call, separated by blanks.
    static std::string takeTrace();
    std::string traceOfTicks(int count = 1);

    /// Builds the entity "Subject": the components, and "Data" with the numbers `on` and `x`, both 0.
    void buildSubject(std::string_view components, std::string_view moreData = "");
    /// Builds the subject with a rule whose actions run while `on` is 1.
    void buildSwitchedRule(std::string_view actions, std::string_view otherwise = "");
    void switchOn(bool on = true) { set("@Data.on", on ? 1 : 0); }
    /// Builds the subject with actions that `fire` runs.
    void buildTrigger(std::string_view actions, std::string_view moreData = "");
    void fire() { subject->eventDispatcher().dispatchEventWith("fire"); }

    using EngineRig::get;
    using EngineRig::set;
    Value get(Text path) const { return get(subject, std::move(path)); }
    void set(Text path, const Value& value) const { set(subject, std::move(path), value); }

    Ref<IEntity> subject;
};

} // namespace dve::test

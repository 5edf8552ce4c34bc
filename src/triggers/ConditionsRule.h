#pragma once

#include "vos/IConditionData.h"

namespace dve {

/// The ways in which the answers of a list of conditions make one outcome.
struct ConditionsRule {
    static inline const Name ALL{"ALL"};
    static inline const Name ANY{"ANY"};

    /// Asks the conditions in order, and none after the one that decides. An unknown rule never holds.
    /// `conditionOf` gives the condition of an entry, or null for one that is to be skipped.
    template <class Entry, class Projection = std::identity>
    static bool holds(Name rule, const std::vector<Entry>& entries, Projection conditionOf = {})
    {
        const bool deciding = rule == ANY;
        if (!deciding && rule != ALL)
            return false;
        // By position, because a read can start rules that change the list.
        for (std::size_t index = 0; index < entries.size(); ++index) {
            const Ref<IConditionData> condition = conditionOf(entries[index]);
            if (condition && condition->evaluate() == deciding)
                return deciding;
        }
        return !deciding;
    }
};

} // namespace dve

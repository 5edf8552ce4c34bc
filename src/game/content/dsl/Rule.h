#pragma once

#include "game/content/dsl/Actions.h"

namespace quillmoor {

// Both builders below take single conditions or actions as well as lists of them, and append at every call.

/// Fills in a template's rule. A rule without conditions holds from its first tick, and so acts once.
class Rule {
public:
    explicit Rule(Datum& component) : _component(component) {}

    /// Tested in order, up to the first that fails; a condition that is skipped misses that tick's input.
    Rule whenAll(const auto&... conditions) const { return when("ALL", conditions...); }
    Rule whenAny(const auto&... conditions) const { return when("ANY", conditions...); }

    Rule then(const auto&... actions) const
    {
        (append("actionsList", actions), ...);
        return *this;
    }

    /// These also run at the first tick, if the rule does not hold then.
    Rule otherwise(const auto&... actions) const
    {
        (append("otherwiseActionsList", actions), ...);
        return *this;
    }

private:
    Rule when(const char* combination, const auto&... conditions) const
    {
        _component.with("conditionsRule", combination);
        (append("conditionsList", conditions), ...);
        return *this;
    }

    void append(const char* list, const Condition& condition) const;
    void append(const char* list, const Action& action) const;

    template <class Item>
    void append(const char* list, const std::vector<Item>& items) const
    {
        for (const Item& item : items)
            append(list, item);
    }

    Datum& _component;
};

/// Fills in what a template does as a state machine enters each of its states.
class LogicMap {
public:
    explicit LogicMap(Datum& component) : _component(component) {}

    LogicMap on(const char* state, const auto&... actions) const
    {
        (append(state, {actions}), ...);
        return *this;
    }

private:
    void append(const char* state, const Actions& actions) const;

    Datum& _component;
};

} // namespace quillmoor

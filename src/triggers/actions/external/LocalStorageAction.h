#pragma once

#include "triggers/actions/BaseAction.h"

namespace dve {

class LocalStore;

/// Loads from, or stores into, a named store that lasts between runs: one key, or a whole component.
class LocalStorageAction : public BaseAction {
    DVE_CLASS(LocalStorageAction)

public:
    static inline const Name LOAD{"LOAD"};
    static inline const Name STORE{"STORE"};

    /// What is stored is on the disk when this returns.
    Value execute() override;
    void destroy() override;

    Name actionType = LOAD;
    Ref<ExpressionReference> storageLocationNameExpression;
    Ref<ExpressionReference> storageKeyExpression;
    /// What is stored under the key.
    Ref<ExpressionReference> valueExpression;
    /// Where the key's value is loaded to. A key that was never stored leaves it as it is.
    Ref<PropertyReference> storageLocationReference;
    /// A key loads only a score that a run can make: a whole number from 0 to 2^53, or a text of decimal
    /// digits that gives one, which it loads as that number. Anything else counts as never stored, and is
    /// named once as not a number.
    bool scoresOnly = false;
    /// In the place of a key: a data component, which loads every key and value, or a list, which loads the
    /// sorted keys. Either stores its dynamic members.
    Ref<PropertyReference> storageDataReference;

private:
    void load(IEntity& target, LocalStore& store, const Text& storeName, const Text& key) const;
    Value loadScore(LocalStore& store, const Text& storeName, Name key) const;
    void save(IEntity& target, LocalStore& store, const Text& key, const Value& value) const;
};

} // namespace dve

#pragma once

#include "vos/IConditionData.h"

namespace dve {

/// An entry of a rule's conditions: the condition, which it owns, and the category that an editor shows.
class ConditionDataVO final : public Object {
    DVE_CLASS(ConditionDataVO)

public:
    explicit ConditionDataVO(Text type = {}, Ref<IConditionData> data = {})
        : type(std::move(type)), data(std::move(data))
    {
    }

    /// The condition's answer; false without one.
    bool isValid() const { return data && Ref(data)->evaluate(); }
    void destroy();

    /// One of `ConditionType`.
    Text type;
    Ref<IConditionData> data;
};

} // namespace dve

#pragma once

#include "engine/scripting/ExpressionReference.h"
#include "engine/util/Literal.h"
#include "vos/IConditionData.h"

namespace dve {

/// Tests a property or an expression, by itself or against a literal or another property.
class PropertyConditionData final : public Object, public IConditionData {
    DVE_CLASS(PropertyConditionData)

public:
    static inline const Name PROPERTY_TYPE{"PropertyReference"};
    static inline const Name EXPRESSION_TYPE{"ExpressionReference"};

    explicit PropertyConditionData(Name conditionalOperand = "=")
    {
        setConditionalOperand(conditionalOperand);
    }

    /// "=" and "!=" compare text forms; ">", ">=", "<" and "<=" numbers. "true", "false", "isset" and
    /// "isnotset" look at the tested value alone. Anything else never holds.
    Name conditionalOperand() const { return _conditionalOperand; }
    void setConditionalOperand(Name operand);

    bool evaluate() override;
    void destroy() override;
    /// A new owner has the paths checked.
    void setOwner(IEntity* owner) override;
    IEntity* owner() const override { return _owner.get(); }

    /// Whether the tested value comes from `toProperty` or from `toExpProperty`.
    Name inputType = PROPERTY_TYPE;
    Ref<PropertyReference> toProperty = makeRef<PropertyReference>();
    Ref<ExpressionReference> toExpProperty = makeRef<ExpressionReference>();
    /// The comparand: a literal or a path.
    Ref<PropertyReference> valueProperty = makeRef<PropertyReference>();

private:
    enum class Test { Equal, Unequal, Greater, AtLeast, Less, AtMost, True, False, Set, NotSet, Never };

    void noticeComparandChange();
    Value readTestedValue(IEntity& entity) const;
    bool compare(const Value& tested, const Value& pathValue) const;

    Weak<IEntity> _owner;
    Name _conditionalOperand;
    Test _test = Test::Never;
    /// The text of `valueProperty` as it was last seen, and what it says.
    Text _comparandSource;
    Literal _comparand;
    bool _comparandIsPath = false;
};

} // namespace dve

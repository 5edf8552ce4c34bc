#pragma once

#include "foundation/markup/XmlNode.h"
#include "triggers/actions/BaseAction.h"

namespace dve {

/// Writes a literal, another property's value or an expression's value to a property.
class PropertySetter : public BaseAction {
    DVE_CLASS(PropertySetter)

public:
    static inline const Name PROPERTYTYPES_INT{"int"};
    static inline const Name PROPERTYTYPES_NUMBER{"Number"};
    static inline const Name PROPERTYTYPES_UINT{"uint"};
    static inline const Name PROPERTYTYPES_COLOR{"Color"};
    static inline const Name PROPERTYTYPES_STRING{"String"};
    // These three convert nothing.
    static inline const Name PROPERTYTYPES_POINT{"Point"};
    static inline const Name PROPERTYTYPES_PROPERTYREF{"Reference"};
    static inline const Name PROPERTYTYPES_EXPRESSIONREF{"Expression"};

    using BaseAction::BaseAction;

    /// Gives what the property holds afterwards. A write that the property refuses is said once where a file
    /// wrote the setter's source (or its property), and otherwise logged; the rest plays on.
    Value execute() override;
    void destroy() override;
    /// The first owner that has an entity has the target path checked.
    void setOwner(ITriggerComponent* owner) override;

    Ref<PropertyReference> property;
    /// A literal, a `PropertyReference` or an `ExpressionReference`.
    Value source = nullptr;
    /// When false, a source that is a path is written as the reference itself.
    bool passReferences = true;
    /// The conversion that comes before the write.
    Name propertyType = PROPERTYTYPES_INT;

private:
    Value sourceValue(IEntity& target) const;
    Value converted(Value value) const;
    void write(IEntity& target, const Value& value) const;
    Value readBack(IEntity& target) const;
    /// Has the target path checked once the setter has an owner with an entity.
    void checkTarget();

    bool _pathChecked = false;
    XmlNode _sourcePlace;
};

} // namespace dve

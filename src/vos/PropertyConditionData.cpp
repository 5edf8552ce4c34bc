/*
 * Reads a value from a property of the owner or from an expression and tests it, alone or against
 * a comparand. The operand text is turned into a Test when it is set, and the comparand text is
 * parsed only when it is found to have changed, so evaluate is left with reading and comparing.
 * Nothing here listens for changes: each evaluate with a living owner reads the values afresh, and
 * setOwner only has the paths checked.
 */
#include "vos/PropertyConditionData.h"

#include "engine/entity/PropertyResolver.h"
#include "engine/serialization/Serializer.h"
#include "engine/util/Ownership.h"

namespace dve {

namespace {

// Resolves the path again to find the object that should hold its last name, and tells whether
// that object lacks such a member. A path that gives no parent object or no name counts as not
// lacking, so the value already read stands.
bool lacksLastMember(IEntity& entity, PropertyReference& path)
{
    const PropertyInfo info = PropertyResolver(entity, path, false).reuseOrResolve();
    const Object* parent = info.propertyParent.object();
    return parent && info.propertyName && !parent->hasMember(*info.propertyName);
}

} // namespace

void PropertyConditionData::describe(ClassBuilder<PropertyConditionData>& type)
{
    using Self = PropertyConditionData;
    type.named("com.orvane.dve.vos.PropertyConditionData")
        .implements<IConditionData>()
        .constructor([](Name operand) { return makeRef<Self>(operand); }, {"="})
        .property("conditionalOperand", &Self::conditionalOperand, &Self::setConditionalOperand)
        .oneOf({"=", "!=", ">", ">=", "<", "<=", "true", "false", "isset", "isnotset"})
        .field("inputType", &Self::inputType)
        .oneOf({PROPERTY_TYPE.str(), EXPRESSION_TYPE.str()})
        .field("toProperty", &Self::toProperty)
        .field("toExpProperty", &Self::toExpProperty)
        .field("valueProperty", &Self::valueProperty)
        .property("owner", &Self::owner, &Self::setOwner)
        .editorIgnore()
        .method("evaluate", &Self::evaluate)
        .staticProperty("PROPERTY_TYPE", [] { return PROPERTY_TYPE; })
        .staticProperty("EXPRESSION_TYPE", [] { return EXPRESSION_TYPE; });
}

void PropertyConditionData::setConditionalOperand(Name operand)
{
    static const std::unordered_map<Name, Test> tests = {
        {"=", Test::Equal},   {"!=", Test::Unequal},     {">", Test::Greater}, {">=", Test::AtLeast},
        {"<", Test::Less},    {"<=", Test::AtMost},      {"true", Test::True}, {"false", Test::False},
        {"isset", Test::Set}, {"isnotset", Test::NotSet}};
    const auto found = tests.find(operand);
    // An unknown operand keeps its text but becomes Never, which evaluate passes to compare, where
    // the last default gives false.
    _test = found == tests.end() ? Test::Never : found->second;
    _conditionalOperand = operand;
}

void PropertyConditionData::setOwner(IEntity* owner)
{
    // Setting the same owner again must not repeat the path checks.
    if (owner == _owner.get())
        return;
    _owner = owner;
    if (!owner)
        return;
    Serializer& serializer = Serializer::instance();
    // With an expression as input, toProperty is not read by evaluate, so its path is not checked.
    if (inputType == PROPERTY_TYPE)
        serializer.checkPath(*owner, toProperty, Name("the condition tests nothing"), PathUse::InPlay);
    // A literal leads to no property, so checking it as a path would report a fault where there is
    // none.
    if (valueProperty && !isLiteral(valueProperty->property()))
        serializer.checkPath(*owner, valueProperty, Name("the condition compares with nothing"),
                             PathUse::InPlay);
}

bool PropertyConditionData::evaluate()
{
    // The lock holds the entity for the whole evaluation, even if a read below leads to its
    // removal.
    const Ref<IEntity> entity = _owner.lock();
    if (!entity)
        return false;
    // This has to come first, because it brings _comparandIsPath and _comparand in line with the
    // present text.
    noticeComparandChange();
    const Value pathValue = _comparandIsPath ? entity->getProperty(valueProperty) : Value();
    const Value tested = readTestedValue(*entity);

    switch (_test) {
    case Test::True:
        return tested.toBoolean();
    case Test::False:
        // The text "false" is not empty and would count as true by itself, so it is matched by its
        // wording.
        return !tested.toBoolean() || (tested.isText() && tested.text() == "false");
    case Test::Set:
        return !tested.isNone();
    case Test::NotSet:
        return tested.isNone();
    default:
        // Another inputType reads nothing, and is turned away here because undefined could
        // otherwise satisfy "!=".
        return (inputType == PROPERTY_TYPE || inputType == EXPRESSION_TYPE) && compare(tested, pathValue);
    }
}

void PropertyConditionData::destroy()
{
    _owner = nullptr;
    destroyAndDrop(valueProperty);
    destroyAndDrop(toExpProperty);
    toProperty = nullptr;
}

void PropertyConditionData::noticeComparandChange()
{
    // Compared by address, so that an unchanged comparand costs no count of its references.
    const Text* present = valueProperty ? &valueProperty->property() : nullptr;
    if ((present ? present->data() : nullptr) == _comparandSource.data())
        return;
    // Keeping the text also keeps its buffer in use, so a different text cannot turn up at the
    // same address and pass for this one.
    _comparandSource = present ? *present : Text();
    _comparand = Literal(_comparandSource);
    _comparandIsPath = !isLiteral(_comparandSource);
}

Value PropertyConditionData::readTestedValue(IEntity& entity) const
{
    if (inputType == EXPRESSION_TYPE)
        return ExpressionReference::getExpressionValue(toExpProperty, &entity);
    if (inputType != PROPERTY_TYPE)
        return {};
    Value value = entity.getProperty(toProperty);
    // For a member that a component lacks, an entity answers with the component, which would count as set.
    if (value.isObject() && toProperty && lacksLastMember(entity, *toProperty))
        return {};
    return value;
}

bool PropertyConditionData::compare(const Value& tested, const Value& pathValue) const
{
    if (_test == Test::Equal || _test == Test::Unequal) {
        const bool same = _comparandIsPath ? haveSameText(tested, pathValue) : _comparand.isTextOf(tested);
        // For Unequal the right side is false, so the result is the reverse of same: texts that
        // differ give false == false, which holds.
        return same == (_test == Test::Equal);
    }
    // As numbers, 10 is greater than 9, though its text would sort before it. When either side is
    // NaN the order is unordered, and all four tests below give false.
    const auto order = tested.toNumber() <=> (_comparandIsPath ? pathValue.toNumber() : _comparand.number());
    switch (_test) {
    case Test::Greater:
        return order > 0;
    case Test::AtLeast:
        return order >= 0;
    case Test::Less:
        return order < 0;
    case Test::AtMost:
        return order <= 0;
    default:
        return false;
    }
}

} // namespace dve

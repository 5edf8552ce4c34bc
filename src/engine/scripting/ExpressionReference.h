#pragma once

#include "engine/serialization/ISerializable.h"
#include "foundation/values/DynamicObject.h"

namespace dve {

class IEntity;
class WordCode;

/// An expression such as "Self.Spatial.x + 80": compiled once for each distinct text, evaluated at each read.
///
/// The first one to be constructed fixes the globals that expressions see, so `Game` and `Globals` must be in
/// `DVE::GLOBAL_DYNAMIC_OBJECT()` by then. docs/expressions.md describes the language.
class ExpressionReference final : public Object, public ISerializable {
    DVE_CLASS(ExpressionReference)

public:
    /// Takes the text form of `expression`, so a number will do. A syntax error throws.
    explicit ExpressionReference(const Value& expression = "", const Value& selfContext = nullptr);

    /// What expressions see as `Entity`.
    static DynamicObject& GlobalExpEntities();

    /// The value as rules read it: undefined without a reference, and null for null, undefined and their
    /// texts. A reference that has no `Self` yet takes the entity's, and keeps it.
    static Value getExpressionValue(const Ref<ExpressionReference>& reference, IEntity* entity);

    /// The text, with a 0 before the fractions that lacked one; none after `destroy`.
    const Text& expression() const { return _expression; }
    /// A syntax error throws, and leaves the former program in place.
    void setExpression(const Text& text);

    const Value& selfContext() const;
    /// Ignores a value that counts as false.
    void setSelfContext(const Value& self);
    /// The holder of `Self`.
    const Ref<DynamicObject>& dynamicThisObject() const { return _dynamicThisObject; }

    /// Evaluates afresh. A run-time error throws: for a text that a file holds, a `ReportedError`, once the
    /// fault is said where it is written.
    Value value();
    /// Sets the text and evaluates it once, catching nothing. A holder's `Self` goes before `self`.
    ExpressionReference* eval(const Text& text, const Value& self = nullptr, Object* holder = nullptr);

    /// What the last completed evaluation gave.
    const Value& lastValue() const { return _value; }

    void serialize(const XmlNode& element) override;
    Value deserialize(const XmlNode& element) override;

    /// Lets go of the program and the holder. The reference then takes no text and no self, and gives null.
    void destroy();

private:
    void evaluateExpression(const Value& self);

    Text _expression = Name();
    Ref<WordCode> _byteCode;
    Value _value;
    Ref<DynamicObject> _dynamicThisObject = makeRef<DynamicObject>();
    /// False while the text has no program of its own: it is empty, or was not or could not be compiled.
    bool _isCompiled = false;
    /// The element that the text was read from, if any: what goes wrong when it runs is named there.
    XmlNode _place;
};

} // namespace dve

#include "engine/scripting/ExpressionReference.h"

#include "engine/DVE.h"
#include "engine/entity/IEntity.h"
#include "engine/scripting/ExpressionEnvironment.h"
#include "engine/serialization/Serializer.h"
#include "foundation/Error.h"

#include <fmt/format.h>

namespace dve {

namespace {

const Name selfName("Self");

/// The length of the string literal or comment with which the text starts; 0 if it starts with neither.
std::size_t lengthOfLiteralOrComment(std::string_view text)
{
    if (text.starts_with("//"))
        return std::min(text.find('\n'), text.size());
    if (text.starts_with("/*"))
        return std::min(text.find("*/", 2), text.size() - 2) + 2;
    if (!text.starts_with('"') && !text.starts_with('\''))
        return 0;
    std::size_t end = 1;
    while (end < text.size() && text[end] != text.front())
        end += text[end] == '\\' ? 2 : 1;
    return std::min(end + 1, text.size());
}

/// Lets authors write ".5" at the start or after a blank, which the scanner does not take as a number.
std::string parseExpression(std::string_view text)
{
    std::string rewritten;
    while (!text.empty()) {
        if (text.front() == '.' && (rewritten.empty() || rewritten.back() == ' '))
            rewritten += '0';
        const std::size_t length = std::max<std::size_t>(lengthOfLiteralOrComment(text), 1);
        rewritten += text.substr(0, length);
        text.remove_prefix(length);
    }
    return rewritten;
}

bool standsForNone(const Value& value)
{
    if (value.isNone())
        return true;
    // Of the objects, only these can have such a text form; the others are spared making one at every read.
    const auto isNoneText = [](const std::string& text) { return text == "null" || text == "undefined"; };
    if (value.isObject())
        return (value.as<Array>() || value.as<XmlObject>()) && isNoneText(value.toString());
    return value.isText() && isNoneText(value.text());
}

} // namespace

void ExpressionReference::describe(ClassBuilder<ExpressionReference>& type)
{
    using Self = ExpressionReference;
    type.named("com.dorvik.engine.scripting.ExpressionReference")
        .implements<ISerializable>()
        .constructor(
            [](const Value& expression, const Value& self) { return makeRef<Self>(expression, self); },
            {"", nullptr})
        .property("expression", &Self::expression, &Self::setExpression)
        .property("selfContext", &Self::selfContext, &Self::setSelfContext)
        .property("dynamicThisObject", &Self::dynamicThisObject)
        .property("value", &Self::value)
        .method("eval", &Self::eval, {nullptr, nullptr})
        .method("destroy", &Self::destroy);
}

ExpressionReference::ExpressionReference(const Value& expression, const Value& selfContext)
{
    ExpressionEnvironment::instance();
    setExpression(expression.toString());
    setSelfContext(selfContext);
}

DynamicObject& ExpressionReference::GlobalExpEntities()
{
    return dve::GlobalExpEntities();
}

Value ExpressionReference::getExpressionValue(const Ref<ExpressionReference>& reference, IEntity* entity)
{
    if (!reference)
        return {};
    if (entity && !reference->selfContext().toBoolean())
        reference->setSelfContext(entity->Self());
    Value value = reference->value();
    return standsForNone(value) ? nullptr : std::move(value);
}

void ExpressionReference::setExpression(const Text& text)
{
    // A destroyed reference has no holder, and takes no text.
    if (text.isNull() || !_dynamicThisObject || (_isCompiled && text == _expression))
        return;
    _expression = parseExpression(text.str());
    _isCompiled = false;
    if (text.empty() || DVE::IN_EDITOR) {
        _byteCode = nullptr;
        return;
    }
    ExpressionByteCode& entry = ExpressionEnvironment::instance().compile(_expression.str(), text.str());
    ++entry.referenceCount;
    _byteCode = entry.byteCode;
    _isCompiled = true;
}

const Value& ExpressionReference::selfContext() const
{
    static const Value none;
    const Value* self = _dynamicThisObject ? _dynamicThisObject->members().find(selfName) : nullptr;
    return self ? *self : none;
}

void ExpressionReference::setSelfContext(const Value& self)
{
    if (_dynamicThisObject && self.toBoolean())
        _dynamicThisObject->members().set(selfName, self);
}

Value ExpressionReference::value()
{
    // The expression may destroy whatever owns this reference.
    const Ref<Object> keepAlive = this;
    try {
        evaluateExpression(selfContext());
    } catch (const ReportedError&) {
        // What this one ran has failed, and said so where that is written.
        throw;
    } catch (const std::exception& error) {
        // One that a file holds is named where it is written, in the shipping game too, and ends the step
        // that read it: what would follow from its value, the step cannot do.
        if (!_place)
            throw;
        const std::string fault = fmt::format("Run-time error in \"{}\": {}", _place.text(), error.what());
        Serializer::instance().reportRunFault(_place, fault);
        throw ReportedError(fault);
    }
    return _value;
}

ExpressionReference* ExpressionReference::eval(const Text& text, const Value& self, Object* holder)
{
    setExpression(text);
    if (!holder)
        setSelfContext(self);
    evaluateExpression(holder ? holder->getMember(selfName) : selfContext());
    return this;
}

inline void ExpressionReference::evaluateExpression(const Value& self)
{
    if (_byteCode && !DVE::IN_EDITOR)
        ExpressionEnvironment::instance().evaluate(_byteCode, self, _value);
}

void ExpressionReference::serialize(const XmlNode& element)
{
    element.appendCharacterData(_expression.str());
}

Value ExpressionReference::deserialize(const XmlNode& element)
{
    setExpression(element.text());
    _place = element;
    return this;
}

void ExpressionReference::destroy()
{
    // An owner's destructor may call this while the runtime is ending.
    if (const auto* environment = Runtime::find<ExpressionEnvironment>(); environment && _isCompiled)
        if (ExpressionByteCode* entry = environment->findCachedExpressionCode(_expression.str()))
            --entry->referenceCount;

    if (const Ref<DynamicObject> holder = std::exchange(_dynamicThisObject, nullptr))
        holder->members().clear();
    _value = nullptr;
    _place = {};
    _expression = nullptr;
    _byteCode = nullptr;
    _isCompiled = false;
}

} // namespace dve

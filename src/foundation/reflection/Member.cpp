/*
 * Carries out the reads and writes of described members that need more than a stored callback.
 * `Member::get` falls through to `getWithoutReader` when there is no reader, which binds a method
 * to its object or refuses; `set` refuses where there is no writer. Annotations are plain lists,
 * searched in order.
 */
#include "foundation/reflection/Member.h"

#include "foundation/values/Function.h"

#include <algorithm>

namespace dve {

namespace {

class BoundMethod final : public Function {
public:
    BoundMethod(Object& receiver, const Member& method) : _receiver(&receiver), _method(method) {}

    Value call(const Value&, Arguments arguments) override
    {
        // The method may drop the last other reference to this function, and with it the receiver.
        const Ref<Object> receiver = _receiver;
        return _method.invoke(*receiver, arguments);
    }

private:
    Ref<Object> _receiver;
    // Held by reference, so the described member must stay in place for as long as the function
    // lives.
    const Member& _method;
};

} // namespace

const std::string* Annotation::argument(std::string_view key) const
{
    for (const auto& [argumentKey, value] : arguments)
        if (argumentKey == key)
            return &value;
    return nullptr;
}

const Annotation* Annotations::find(std::string_view name) const
{
    const auto found = std::ranges::find(all, name, &Annotation::name);
    return found == all.end() ? nullptr : &*found;
}

void Annotations::add(std::string_view name, std::string key, std::string value)
{
    auto found = std::ranges::find(all, name, &Annotation::name);
    if (found == all.end())
        found = all.insert(found, {std::string(name), {}});
    // A repeated key is appended, not replaced: `oneOf` with "a" and "b" leaves two pairs under
    // the empty key, and `argument("")` then gives "a".
    found->arguments.emplace_back(std::move(key), std::move(value));
}

void Member::set(Object& object, const Value& value) const
{
    if (!write)
        throw ReferenceError(fmt::format("Illegal write to {} {} on {}.",
                                         isMethod() ? "method" : "read-only property", name,
                                         object.objectClass().dottedName()));
    write(object, value);
}

Value Member::getWithoutReader(Object& object) const
{
    if (!isMethod())
        throw ReferenceError(fmt::format("Illegal read of write-only property {} on {}.", name,
                                         object.objectClass().dottedName()));
    return makeRef<BoundMethod>(object, *this);
}

} // namespace dve

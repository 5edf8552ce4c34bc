#include "triggers/actions/external/LocalStorageAction.h"

#include "engine/components/DataComponent.h"
#include "engine/debug/Logger.h"
#include "foundation/Strings.h"
#include "foundation/markup/Json.h"
#include "platform/io/LocalStores.h"
#include "platform/stage/Diagnostics.h"

#include <charconv>
#include <cmath>

namespace dve {

namespace {

void loadComponent(IEntityComponent& component, const LocalStore& store)
{
    std::vector<Name> keys = store.keys();
    if (auto* data = dynamic_cast<DataComponent*>(&component)) {
        for (const Name key : keys)
            data->setMember(key, store.get(key));
    } else if (const Member* addItemAt = component.objectClass().findMember("addItemAt")) {
        std::ranges::sort(keys, {}, [](Name key) { return toUtf16(key.str()); });
        for (std::size_t position = 0; position < keys.size(); ++position)
            addItemAt->invoke(component, std::array<Value, 2>{keys[position], position});
    }
}

/// "700" reads as 700, as a store may hold it. Above 2^53 a double skips whole numbers, and no run gets
/// there.
std::optional<double> storedScore(const Value& stored)
{
    constexpr std::uint64_t greatest = std::uint64_t{1} << 53;
    if (stored.isNumber()) {
        const double number = stored.number();
        return number >= 0 && number <= static_cast<double>(greatest) && std::trunc(number) == number
                   ? std::optional(number)
                   : std::nullopt;
    }
    if (!stored.isText())
        return std::nullopt;
    const std::string& digits = stored.text();
    std::uint64_t score = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
    const bool whole = failure == std::errc() && end == digits.data() + digits.size();
    return whole && score <= greatest ? std::optional(static_cast<double>(score)) : std::nullopt;
}

/// A hand-edited value may be long.
std::string shortJson(const Value& value)
{
    std::string json = toJson(value, JsonLayout::OneLine);
    std::size_t end = 40;
    if (json.size() <= end)
        return json;
    while ((static_cast<unsigned char>(json[end]) & 0xC0) == 0x80)
        --end;
    return json.substr(0, end) + "...";
}

void saveMembers(const Value& holder, LocalStore& store)
{
    if (Object* object = holder.object())
        for (const Name name : object->memberNames())
            store.set(name, object->getMember(name));
}

} // namespace

void LocalStorageAction::describe(ClassBuilder<LocalStorageAction>& type)
{
    using Self = LocalStorageAction;
    type.named("com.orvane.dve.triggers.actions.LocalStorageAction")
        .extends<BaseAction>()
        .field("actionType", &Self::actionType)
        .field("storageLocationNameExpression", &Self::storageLocationNameExpression)
        .field("storageKeyExpression", &Self::storageKeyExpression)
        .field("valueExpression", &Self::valueExpression)
        .field("storageLocationReference", &Self::storageLocationReference)
        .field("storageDataReference", &Self::storageDataReference)
        .field("scoresOnly", &Self::scoresOnly)
        .staticProperty("LOAD", [] { return LOAD; })
        .staticProperty("STORE", [] { return STORE; });
}

Value LocalStorageAction::execute()
{
    const Text storeName = getExpressionValue(storageLocationNameExpression).toText();
    const Value value = getExpressionValue(valueExpression);
    const Text key = getExpressionValue(storageKeyExpression).toText();
    const Ref<IEntity> target = entity();
    if (!target)
        return {};
    if (storeName.empty())
        Logger::warn(this, "execute", "Local Storage on entity [{}] names no store.", target->name());
    else if (actionType == LOAD)
        load(*target, LocalStores::instance().open(storeName.str()), storeName, key);
    else if (actionType == STORE)
        save(*target, LocalStores::instance().open(storeName.str()), key, value);
    return {};
}

void LocalStorageAction::destroy()
{
    destroyAndDrop(storageLocationNameExpression);
    destroyAndDrop(storageKeyExpression);
    destroyAndDrop(valueExpression);
    destroyAndDrop(storageDataReference);
    BaseAction::destroy();
}

void LocalStorageAction::load(IEntity& target, LocalStore& store, const Text& storeName,
                              const Text& key) const
{
    if (storageDataReference) {
        const Value holder = target.getProperty(storageDataReference);
        if (auto* component = holder.as<IEntityComponent>())
            loadComponent(*component, store);
    } else if (!key.isNull()) {
        const Value stored = scoresOnly ? loadScore(store, storeName, key.toName()) : store.get(key.toName());
        if (!stored.isUndefined())
            target.setProperty(storageLocationReference, stored);
    }
}

Value LocalStorageAction::loadScore(LocalStore& store, const Text& storeName, Name key) const
{
    const Value stored = store.get(key);
    if (stored.isUndefined())
        return stored;
    if (const std::optional<double> score = storedScore(stored))
        return *score;
    // Standard error is also where the log goes in the developers' configuration, so this is not logged.
    if (store.isFirstRefusal(key))
        Diagnostics::report(fmt::format(
            "The store {} holds {} under {}, which is not a number. It counts as none until {} "
            "is stored again.",
            store.file() ? store.file()->string() : storeName.str(), shortJson(stored), key, key));
    return {};
}

void LocalStorageAction::save(IEntity& target, LocalStore& store, const Text& key, const Value& value) const
{
    if (storageDataReference)
        saveMembers(target.getProperty(storageDataReference), store);
    else if (key.isNull())
        Logger::warn(this, "execute", "Local Storage on entity [{}] names no key.", target.name());
    else
        store.set(key.toName(), value);
    store.flush();
}

} // namespace dve

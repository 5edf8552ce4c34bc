/*
 * Moves values between a named local store and the action's entity, in the direction that
 * actionType gives. With storageDataReference set, a whole component or object is transferred and
 * the key is ignored; otherwise a single value goes under one key. execute() evaluates the
 * expressions, opens the store and passes it to load() or save(). For scoresOnly, a loaded value
 * must also pass as a whole number from 0 to 2^53, and one that does not is reported and treated
 * as absent.
 */
#include "triggers/actions/external/LocalStorageAction.h"

#include "engine/components/DataComponent.h"
#include "engine/debug/Logger.h"
#include "foundation/Strings.h"
#include "platform/io/LocalStores.h"
#include "platform/stage/Diagnostics.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace dve {

namespace {

// A data component receives each key with its value. Another component that has an addItemAt
// method receives the keys alone, each with its position, and one without that method is left as
// it was.
void loadComponent(IEntityComponent& component, const LocalStore& store)
{
    std::vector<Name> keys = store.keys();
    if (auto* data = dynamic_cast<DataComponent*>(&component)) {
        for (const Name key : keys)
            data->setMember(key, store.get(key));
    } else if (const Member* addItemAt = component.objectClass().findMember("addItemAt")) {
        // Sorted so that positions do not depend on the store's order: "b" and "a" become "a" at 0
        // and "b" at 1. UTF-16 order differs from the order of UTF-8 bytes for characters above
        // U+FFFF, which come before U+E000 here.
        std::ranges::sort(keys, {}, [](Name key) { return toUtf16(key.str()); });
        for (std::size_t position = 0; position < keys.size(); ++position)
            addItemAt->invoke(component, std::array<Value, 2>{keys[position], position});
    }
}

constexpr std::uint64_t greatestScore = std::uint64_t{1} << 53;

/// Digits of a score, or none.
std::optional<double> scoreOfDigits(std::string_view digits)
{
    std::uint64_t score = 0;
    const auto [end, failure] = std::from_chars(digits.data(), digits.data() + digits.size(), score);
    // Parsing must use up all the digits: "12a" stops at the "a" and is refused, as are an empty
    // text, a sign, and a number too great for 64 bits.
    const bool whole = failure == std::errc() && end == digits.data() + digits.size();
    return whole && score <= greatestScore ? std::optional(static_cast<double>(score)) : std::nullopt;
}

/// "700" reads as 700, as a store may hold it. Above 2^53 a double skips whole numbers, and no run gets
/// there: the file's text tells 9007199254740993 from the 2^53 that a double reads it as.
std::optional<double> storedScore(const Value& stored, std::string_view text)
{
    if (stored.isText())
        return scoreOfDigits(stored.text());
    if (!stored.isNumber())
        return std::nullopt;
    // Other spellings of a number, such as 7e2 or 700.0, go on to the check of the double below,
    // and both count as 700.
    if (!text.empty() && text.find_first_not_of("0123456789") == std::string_view::npos)
        return scoreOfDigits(text);
    const double number = stored.number();
    return number >= 0 && number <= static_cast<double>(greatestScore) && std::trunc(number) == number
               ? std::optional(number)
               : std::nullopt;
}

/// As the file has it, on one line: a hand-edited value may be long, and laid out over lines.
std::string shortText(std::string_view text)
{
    constexpr std::size_t longest = 40;
    std::string line;
    // Stops soon after the limit is passed, so a huge value is not walked to its end. A line
    // longer than the limit is how the code below knows that something has to be cut.
    for (std::size_t at = 0; at < text.size() && line.size() <= longest;) {
        const std::size_t end = std::min(text.find_first_not_of(" \t\r\n", at), text.size());
        if (end == at) {
            line += text[at++];
            continue;
        }
        // Outside its texts, JSON breaks lines only where white space may stand.
        const std::string_view space = text.substr(at, end - at);
        if (space.find_first_of("\r\n") == std::string_view::npos)
            line += space;
        else
            line += ' ';
        at = end;
    }
    if (line.size() <= longest)
        return line;
    // Bytes of the form 10xxxxxx continue a UTF-8 character, so the cut moves back to where that
    // character starts. If a two-byte character fills bytes 39 and 40, the cut goes from 40 to 39
    // and the character is left out whole.
    std::size_t cut = longest;
    while (cut > 0 && (static_cast<unsigned char>(line[cut]) & 0xC0) == 0x80)
        --cut;
    return line.substr(0, cut) + "...";
}

void saveMembers(const Value& holder, LocalStore& store)
{
    // A holder that is no object adds nothing to the store.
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
        .oneOf({LOAD.str(), STORE.str()})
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
    // Fetched after the expressions, since evaluating one can run rules that destroy the entity,
    // and entity() then gives null.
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
        // Undefined means that the store has nothing usable under the key, and the entity's
        // property then keeps the value it had.
        if (!stored.isUndefined())
            target.setProperty(storageLocationReference, stored);
    }
}

Value LocalStorageAction::loadScore(LocalStore& store, const Text& storeName, Name key) const
{
    const Value stored = store.get(key);
    if (stored.isUndefined())
        return stored;
    // The double in stored may already be rounded, so the check needs the text as well.
    const std::string text = store.text(key);
    if (const std::optional<double> score = storedScore(stored, text))
        return *score;
    // Standard error is also where the log goes in the developers' configuration, so this is not logged.
    if (store.isFirstRefusal(key))
        Diagnostics::report(fmt::format(
            "The store {} holds {} under {}, which is not a whole number from 0 to 9007199254740992. It "
            "counts as none until {} is stored again.",
            store.file() ? store.file()->string() : storeName.str(), shortText(text), key, key));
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
    // Saved once, after all members have been set, and not once for each member.
    store.save();
}

} // namespace dve

#include "foundation/markup/Json.h"

#include "foundation/reflection/Reflection.h"
#include "foundation/values/Numbers.h"

#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

namespace dve {

namespace {

using Json = nlohmann::ordered_json;
/// Reads the numbers into a long double, which holds 1e400, so that the parser refuses fewer of those that a
/// double does not hold: the reader reads each again from its text, as a browser does, to infinity.
using ReadJson = nlohmann::basic_json<nlohmann::ordered_map, std::vector, std::string, bool, std::int64_t,
                                      std::uint64_t, long double>;

constexpr int maxDepth = 256;

/// "line 3, column 14" for the byte at `at`: lines and columns from one, and a column a character, however
/// many bytes UTF-8 gives it.
std::string placeIn(std::string_view text, std::size_t at)
{
    const std::string_view before = text.substr(0, at);
    const std::size_t lineStart = before.rfind('\n') + 1;
    const auto characters = std::ranges::count_if(before.substr(lineStart), [](char byte) {
        return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
    });
    return fmt::format("line {}, column {}", 1 + std::ranges::count(before, '\n'), 1 + characters);
}

/// The parser's refusal of a number that even a long double does not hold.
struct NumberOverflow {};

/// What the readers below share: the place and cause of a fault, in the program's words, however the text is
/// read. It is the one account of a malformed JSON text that the program gives.
class Fault {
public:
    /// The text that is read, for the line and column of a fault.
    explicit Fault(std::string_view text) : _text(text) {}

    bool parse_error(std::size_t position, const std::string& lastRead,
                     const nlohmann::detail::exception& error)
    {
        constexpr int numberOverflow = 406;
        if (error.id == numberOverflow && !overflowsBounded)
            throw NumberOverflow();
        // The parser takes a NUL byte for the end of the text.
        const bool atNul = position > 0 && position <= _text.size() && _text[position - 1] == '\0';
        const std::string cause = error.id == numberOverflow ? "a number is too large"
                                  : atNul                    ? "unexpected NUL byte"
                                                             : causeOf(error, lastRead);
        throw FormatError(fmt::format("Malformed JSON in {}: {}.", where(position), cause));
    }
    // Only the binary formats have these.
    bool binary(ReadJson::binary_t&) { return false; }

    /// For text in which `boundOverflows` has bounded every number, where no overflow is left to try again.
    bool overflowsBounded = false;

protected:
    /// As deep as `write` allows, so that whatever was written reads back.
    static void limitDepth(std::size_t open)
    {
        if (open > static_cast<std::size_t>(maxDepth))
            throw FormatError("Malformed JSON: values are nested too deeply.");
    }

private:
    /// Line and column of the byte that the parser had read last, as a person counts them: from one, in
    /// characters; past the end, the column after the last one. A line's end is the last column of its line.
    std::string where(std::size_t position) const
    {
        return placeIn(_text, std::min(std::max<std::size_t>(position, 1) - 1, _text.size()));
    }

    /// The parser's account of what is wrong, without its tag, its own count of the place, or the bytes that
    /// it read, which may be anything.
    static std::string causeOf(const nlohmann::detail::exception& error, const std::string& lastRead)
    {
        std::string cause = error.what();
        if (const std::size_t said = cause.find(" - "); said != std::string::npos)
            cause.erase(0, said + 3);
        if (const std::size_t echo = cause.find("; last read: '" + lastRead + "'"); echo != std::string::npos)
            cause.erase(echo, lastRead.size() + 15);
        return cause;
    }

    std::string_view _text;
};

/// Builds the value as the parser reads the text. It limits the depth itself: the parser's own callback for
/// that rescans each container as it closes, which makes a long list cost the square of its length.
class Reader : public Fault {
public:
    using Fault::Fault;

    Value result() const { return _result; }
    /// Of the top-level object, in document order, repeats and all.
    const std::vector<std::string>& topKeys() const { return _topKeys; }

    bool null() { return add(nullptr); }
    bool boolean(bool value) { return add(value); }
    /// The parser reads only the numbers with a minus sign so, and "-0" as 0: a browser reads it as -0.
    bool number_integer(ReadJson::number_integer_t value)
    {
        return add(value == 0 ? -0.0 : static_cast<double>(value));
    }
    bool number_unsigned(ReadJson::number_unsigned_t value) { return add(static_cast<double>(value)); }
    bool number_float(ReadJson::number_float_t, const ReadJson::string_t& text)
    {
        return add(std::strtod(text.c_str(), nullptr));
    }
    bool string(ReadJson::string_t& value) { return add(std::move(value)); }

    bool start_object(std::size_t) { return open(makeRef<DynamicObject>()); }
    bool key(ReadJson::string_t& name)
    {
        if (_open.size() == 1)
            _topKeys.push_back(name);
        _key = std::move(name);
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(makeRef<Array>()); }
    bool end_array() { return close(); }

private:
    bool add(Value value)
    {
        limitDepth(_open.size());
        if (_open.empty())
            _result = std::move(value);
        else if (Array* list = _open.back().as<Array>())
            list->items.push_back(std::move(value));
        else
            _open.back().as<DynamicObject>()->members().set(_key, std::move(value));
        return true;
    }

    bool open(Value container)
    {
        add(container);
        _open.push_back(std::move(container));
        return true;
    }

    bool close()
    {
        _open.pop_back();
        return true;
    }

    Value _result;
    std::vector<Value> _open;
    std::string _key;
    std::vector<std::string> _topKeys;
};

/// Checks the text as `Reader` does, and keeps only the names of the top-level object's members: it makes no
/// value.
class Outliner : public Fault {
public:
    using Fault::Fault;

    bool holdsObject() const { return _holdsObject; }
    /// Of the top-level object, in document order, repeats and all.
    const std::vector<std::string>& topKeys() const { return _topKeys; }

    bool null() { return add(); }
    bool boolean(bool) { return add(); }
    bool number_integer(ReadJson::number_integer_t) { return add(); }
    bool number_unsigned(ReadJson::number_unsigned_t) { return add(); }
    bool number_float(ReadJson::number_float_t, const ReadJson::string_t&) { return add(); }
    bool string(ReadJson::string_t&) { return add(); }

    bool start_object(std::size_t)
    {
        _holdsObject = _holdsObject || _open == 0;
        return open();
    }
    bool key(ReadJson::string_t& name)
    {
        if (_open == 1)
            _topKeys.push_back(std::move(name));
        return true;
    }
    bool end_object() { return close(); }
    bool start_array(std::size_t) { return open(); }
    bool end_array() { return close(); }

private:
    bool add()
    {
        limitDepth(_open);
        return true;
    }

    bool open()
    {
        add();
        ++_open;
        return true;
    }

    bool close()
    {
        --_open;
        return true;
    }

    std::size_t _open = 0;
    bool _holdsObject = false;
    std::vector<std::string> _topKeys;
};

bool isDigit(char character)
{
    return character >= '0' && character <= '9';
}

/// The length of the number that the text starts with, as the parser reads one: the longest start that is a
/// JSON number, none if no start is.
std::size_t numberLength(std::string_view text)
{
    std::size_t at = text.starts_with('-') ? 1 : 0;
    const auto digits = [&] {
        const std::size_t start = at;
        while (at < text.size() && isDigit(text[at]))
            ++at;
        return at > start;
    };
    if (at < text.size() && text[at] == '0')
        ++at;
    else if (!digits())
        return 0;
    const std::size_t whole = at;
    if (at < text.size() && text[at] == '.' && (++at, !digits()))
        return whole;
    const std::size_t fraction = at;
    if (at < text.size() && (text[at] == 'e' || text[at] == 'E')) {
        ++at;
        if (at < text.size() && (text[at] == '+' || text[at] == '-'))
            ++at;
        if (!digits())
            return fraction;
    }
    return at;
}

/// The text with each number that overflows a double written as 1e999, which a long double holds, with its
/// sign and as many zeros before the 999 as keep its length: to the reader, both are infinity, and the parser
/// finds every other fault at the same place. The strings stay as they are.
std::string boundOverflows(std::string_view text)
{
    std::string bounded;
    bounded.reserve(text.size());
    for (std::size_t at = 0; at < text.size();) {
        std::size_t end = at + 1;
        if (text[at] == '"') {
            while (end < text.size() && text[end] != '"')
                end += text[end] == '\\' ? 2 : 1;
            end = std::min(end + 1, text.size());
        } else if (const std::size_t length = numberLength(text.substr(at)); length > 0) {
            end = at + length;
            const std::string number(text.substr(at, length));
            const std::string sign = number.front() == '-' ? "-" : "";
            // The shortest number past a double's range, 2e308, is as long as 1e999.
            if (std::isinf(std::strtod(number.c_str(), nullptr)) && length >= sign.size() + 5) {
                bounded += sign + "1e" + std::string(length - sign.size() - 5, '0') + "999";
                at = end;
                continue;
            }
        }
        bounded += text.substr(at, end - at);
        at = end;
    }
    return bounded;
}

/// Reads the text, as a browser does also where a number overflows a double.
template <class Handler>
void read(std::string_view text, Handler& reader)
{
    try {
        ReadJson::sax_parse(text, &reader);
    } catch (const NumberOverflow&) {
        reader = Handler(text);
        reader.overflowsBounded = true;
        ReadJson::sax_parse(boundOverflows(text), &reader);
    }
    // Where the parser saw the end of the text, bytes may follow: the text is malformed there as anywhere.
    if (const std::size_t nul = text.find('\0'); nul != std::string_view::npos)
        throw FormatError(fmt::format("Malformed JSON in {}: unexpected NUL byte; expected end of input.",
                                      placeIn(text, nul)));
}

/// Finds the members' value texts in JSON text that holds an object and has been read without fault, so it
/// only steps over tokens and checks nothing.
class MemberScanner {
public:
    explicit MemberScanner(std::string_view text) : _text(text) {}

    std::vector<std::string_view> valueTexts()
    {
        std::vector<std::string_view> texts;
        // The reader too skips a byte-order mark.
        if (_text.starts_with("\xEF\xBB\xBF"))
            _at = 3;
        skipSpace();
        ++_at; // {
        skipSpace();
        while (_at < _text.size() && _text[_at] == '"') {
            skipString();
            skipSpace();
            ++_at; // :
            skipSpace();
            const std::size_t start = _at;
            skipValue();
            texts.push_back(_text.substr(start, _at - start));
            skipSpace();
            ++_at; // , or }
            skipSpace();
        }
        return texts;
    }

private:
    static bool isSpace(char character)
    {
        return character == ' ' || character == '\t' || character == '\n' || character == '\r';
    }

    void skipSpace()
    {
        while (_at < _text.size() && isSpace(_text[_at]))
            ++_at;
    }

    void skipString()
    {
        ++_at;
        while (_at < _text.size() && _text[_at] != '"')
            _at += _text[_at] == '\\' ? 2 : 1;
        _at = std::min(_at + 1, _text.size());
    }

    void skipValue()
    {
        int depth = 0;
        while (_at < _text.size()) {
            const char character = _text[_at];
            if (character == '"') {
                skipString();
            } else if (character == '{' || character == '[') {
                ++depth;
                ++_at;
            } else if (character == '}' || character == ']') {
                --depth;
                ++_at;
            } else if (depth == 0) {
                skipWord();
            } else {
                ++_at;
            }
            if (depth == 0)
                return;
        }
    }

    /// A number, true, false or null.
    void skipWord()
    {
        while (_at < _text.size() && !isSpace(_text[_at]) && _text[_at] != ',' && _text[_at] != '}' &&
               _text[_at] != ']')
            ++_at;
    }

    std::string_view _text;
    std::size_t _at = 0;
};

/// Writes the form that nlohmann-json lays out, with numbers as a browser writes them.
class Writer {
public:
    Writer(JsonLayout layout, const JsonMemberTexts* memberTexts)
        : _indented(layout == JsonLayout::Indented), _memberTexts(memberTexts)
    {
    }

    std::string take() { return std::move(_out); }

    void writeMembers(const JsonMembers& members)
    {
        _out += '{';
        for (std::size_t index = 0; index < members.size(); ++index) {
            startItem(index, 1);
            writeText(members[index].first);
            _out += _indented ? ": " : ":";
            _out += members[index].second;
        }
        endItems(members.empty(), 0);
        _out += '}';
    }

    void write(const Value& value, int depth)
    {
        if (depth > maxDepth)
            throw FormatError("The value is cyclic or nested too deeply for JSON.");
        if (const Array* list = value.as<Array>())
            writeList(*list, depth);
        else if (Object* object = value.object())
            writeObject(*object, depth);
        else if (value.isText())
            writeText(value.text());
        else if (value.isNumber())
            _out += std::isfinite(value.number()) ? numberToString(value.number()) : "null";
        else if (value.isBoolean())
            _out += value.toBoolean() ? "true" : "false";
        else
            _out += "null";
    }

private:
    void writeList(const Array& list, int depth)
    {
        _out += '[';
        for (std::size_t index = 0; index < list.items.size(); ++index) {
            startItem(index, depth + 1);
            write(list.items[index], depth + 1);
        }
        endItems(list.items.empty(), depth);
        _out += ']';
    }

    void writeObject(Object& object, int depth)
    {
        _out += '{';
        const std::vector<Name> names = object.memberNames();
        for (std::size_t index = 0; index < names.size(); ++index) {
            startItem(index, depth + 1);
            writeText(names[index].str());
            _out += _indented ? ": " : ":";
            if (const std::string* given = depth == 0 ? givenText(names[index]) : nullptr)
                _out += *given;
            else
                write(object.getMember(names[index]), depth + 1);
        }
        endItems(names.empty(), depth);
        _out += '}';
    }

    const std::string* givenText(Name name) const
    {
        if (!_memberTexts)
            return nullptr;
        const auto found = _memberTexts->find(name);
        return found == _memberTexts->end() ? nullptr : &found->second;
    }

    void startItem(std::size_t index, int depth)
    {
        if (index > 0)
            _out += ',';
        if (_indented)
            _out.append(1, '\n').append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    void endItems(bool none, int depth)
    {
        if (_indented && !none)
            _out.append(1, '\n').append(static_cast<std::size_t>(depth) * 2, ' ');
    }

    /// Escaped by the library, which also mends text that is not UTF-8; most keys and texts need neither.
    void writeText(const std::string& text)
    {
        const bool plain = std::ranges::all_of(text, [](char character) {
            return character >= ' ' && character <= '~' && character != '"' && character != '\\';
        });
        if (plain)
            _out.append(1, '"').append(text).append(1, '"');
        else
            _out += Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
    }

    std::string _out;
    bool _indented;
    const JsonMemberTexts* _memberTexts;
};

} // namespace

Value parseJson(std::string_view text)
{
    Reader reader(text);
    read(text, reader);
    return reader.result();
}

Value parseJson(std::string_view text, JsonMemberTexts& memberTexts)
{
    memberTexts.clear();
    Reader reader(text);
    read(text, reader);
    const Value result = reader.result();
    if (!result.as<DynamicObject>())
        return result;
    const std::vector<std::string_view> texts = MemberScanner(text).valueTexts();
    const std::vector<std::string>& names = reader.topKeys();
    // They always match; should they not, the writer writes what the values hold.
    if (texts.size() == names.size())
        for (std::size_t index = 0; index < names.size(); ++index)
            memberTexts.insert_or_assign(Name(names[index]), std::string(texts[index]));
    return result;
}

std::optional<JsonMembers> parseJsonMembers(std::string_view text)
{
    Outliner outliner(text);
    read(text, outliner);
    if (!outliner.holdsObject())
        return std::nullopt;
    const std::vector<std::string_view> texts = MemberScanner(text).valueTexts();
    const std::vector<std::string>& names = outliner.topKeys();
    JsonMembers members;
    members.reserve(names.size());
    std::unordered_map<std::string_view, std::size_t> places;
    for (std::size_t index = 0; index < names.size() && index < texts.size(); ++index) {
        const auto [place, isNew] = places.try_emplace(names[index], members.size());
        if (isNew)
            members.emplace_back(names[index], texts[index]);
        else
            members[place->second].second = texts[index];
    }
    return members;
}

std::string toJsonObject(const JsonMembers& members)
{
    Writer writer(JsonLayout::Indented, nullptr);
    writer.writeMembers(members);
    return writer.take();
}

std::string toJsonMember(const Value& value)
{
    Writer writer(JsonLayout::Indented, nullptr);
    writer.write(value, 1);
    return writer.take();
}

std::string toJson(const Value& value, JsonLayout layout)
{
    Writer writer(layout, nullptr);
    writer.write(value, 0);
    return writer.take();
}

std::string toJson(const Value& value, const JsonMemberTexts& memberTexts, JsonLayout layout)
{
    Writer writer(layout, &memberTexts);
    writer.write(value, 0);
    return writer.take();
}

} // namespace dve

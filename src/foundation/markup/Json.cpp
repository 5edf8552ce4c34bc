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

/// The parser's refusal of a number that even a long double does not hold.
struct NumberOverflow {};

/// Builds the value as the parser reads the text. It limits the depth itself: the parser's own callback for
/// that rescans each container as it closes, which makes a long list cost the square of its length.
class Reader {
public:
    /// The text that is read, for the line and column of a fault.
    explicit Reader(std::string_view text) : _text(text) {}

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
    // Only the binary formats have these.
    bool binary(ReadJson::binary_t&) { return false; }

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

    bool parse_error(std::size_t position, const std::string& lastRead,
                     const nlohmann::detail::exception& error)
    {
        constexpr int numberOverflow = 406;
        if (error.id == numberOverflow && !overflowsBounded)
            throw NumberOverflow();
        const std::string cause =
            error.id == numberOverflow ? "a number is too large" : causeOf(error, lastRead);
        throw FormatError(fmt::format("Malformed JSON in {}: {}.", where(position), cause));
    }

    /// For text in which `boundOverflows` has bounded every number, where no overflow is left to try again.
    bool overflowsBounded = false;

private:
    /// Line and column of the byte that the parser had read last, both counted from one, as an editor counts
    /// them in bytes; past the end, the column after it.
    std::string where(std::size_t position) const
    {
        const std::string_view read = _text.substr(0, std::min(position, _text.size()));
        const std::size_t lineStart = read.rfind('\n') + 1;
        return fmt::format("line {}, column {}", 1 + std::ranges::count(read, '\n'), position - lineStart);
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

    /// As deep as `write` allows, so that whatever was written reads back.
    bool add(Value value)
    {
        if (_open.size() > static_cast<std::size_t>(maxDepth))
            throw FormatError("Malformed JSON: values are nested too deeply.");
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

    std::string_view _text;
    Value _result;
    std::vector<Value> _open;
    std::string _key;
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
Value read(std::string_view text, Reader& reader)
{
    try {
        ReadJson::sax_parse(text, &reader);
    } catch (const NumberOverflow&) {
        reader = Reader(text);
        reader.overflowsBounded = true;
        ReadJson::sax_parse(boundOverflows(text), &reader);
    }
    return reader.result();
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
    return read(text, reader);
}

Value parseJson(std::string_view text, JsonMemberTexts& memberTexts)
{
    memberTexts.clear();
    Reader reader(text);
    const Value result = read(text, reader);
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

/*
 * Turns text into JSON and back, and does the type-independent work for the record templates.
 * Parsing checks the nesting first and reports the library's parse failures as JsonError. The
 * readers check a value's kind before taking it, and their errors travel outward through
 * `ReadUnder`, which adds the keys. The writers fill objects field by field.
 */
#include "protocol/json/Json.h"

#include <charconv>
#include <cmath>
#include <fstream>
#include <sstream>

namespace protocol {
namespace {

// Copying and writing a document recurse, so its depth must be bounded before it is built.
constexpr int kMaxDepth = 64;

// Brackets inside strings do not count, and a backslash there skips the next character, so an
// escaped quote ends nothing. Depth 64 passes; a 65th open bracket fails.
bool NestsTooDeep(std::string_view text) {
    int depth = 0;
    bool quoted = false;
    for (std::size_t index = 0; index < text.size(); ++index) {
        const char letter = text[index];
        if (letter == '"') {
            quoted = !quoted;
        } else if (quoted) {
            index += letter == '\\';
        } else if (letter == '[' || letter == '{') {
            if (++depth > kMaxDepth) return true;
        } else if (letter == ']' || letter == '}') {
            --depth;
        }
    }
    return false;
}

}  // namespace

// The base class is built first, so `what()` is composed before the moves empty the parameters.
JsonError::JsonError(std::string reason, std::string path)
    : std::runtime_error(path.empty() ? reason : path + ": " + reason),
      _reason(std::move(reason)),
      _path(std::move(path)) {}

// The reason is kept apart from the path so that keys can go in front: `cost` under `Jab` becomes
// `Jab.cost`.
JsonError JsonError::Under(const std::string& key) const {
    return JsonError(_reason, _path.empty() ? key : key + "." + _path);
}

Json ParseJson(std::string_view text) {
    if (NestsTooDeep(text)) throw JsonError("nested too deep");
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& error) {
        // The library's own message quotes the text, which may hold a secret.
        throw JsonError(fmt::format("not valid JSON at byte {}", error.byte));
    } catch (const Json::out_of_range&) {
        throw JsonError("a number is out of range");
    }
}

Json ReadJsonFile(const std::filesystem::path& file) {
    std::ifstream stream(file, std::ios::binary);
    if (!stream) throw JsonError(file.string() + ": cannot be read");
    std::ostringstream text;
    text << stream.rdbuf();
    try {
        return ParseJson(text.view());
    } catch (const JsonError& error) {
        throw JsonError(file.string() + ": " + error.what());
    }
}

std::string DumpJson(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

namespace detail {

bool ReadBool(const Json& json) {
    if (!json.is_boolean()) throw JsonError("expected true or false");
    return json.get<bool>();
}

std::int64_t ReadInteger(const Json& json, std::int64_t lowest, std::int64_t highest) {
    if (!json.is_number_integer()) throw JsonError("expected a whole number");
    // An unsigned number above INT64_MAX would wrap when read as signed: 18446744073709551615
    // would become -1 and could pass the range check.
    const bool beyondSigned = json.is_number_unsigned() && json.get<std::uint64_t>() > INT64_MAX;
    const auto value = json.get<std::int64_t>();
    if (beyondSigned || value < lowest || value > highest) throw JsonError("the number is out of range");
    return value;
}

double ReadNumber(const Json& json) {
    if (!json.is_number()) throw JsonError("expected a number");
    return json.get<double>();
}

std::string ReadText(const Json& json) {
    if (!json.is_string()) throw JsonError("expected a text");
    return json.get<std::string>();
}

// A number is not checked against the table, so a value without a member gets through if it fits
// 32 bits.
std::int64_t ReadEnum(const Json& json, const EnumTable& table) {
    return json.is_string() ? ReadKey(json.get<std::string>(), &table) : ReadInteger(json, INT32_MIN, INT32_MAX);
}

// Tries the table, which is null for plain integer keys, then a decimal number that must fill the
// whole key: `12` gives 12, while `12a` or a number beyond 32 bits throws.
std::int64_t ReadKey(const std::string& key, const EnumTable* table) {
    if (const auto named = table ? table->ValueOf(key) : std::nullopt) return *named;
    std::int32_t number = 0;
    const auto [end, error] = std::from_chars(key.data(), key.data() + key.size(), number);
    if (error != std::errc() || end != key.data() + key.size()) throw JsonError("unknown name \"" + key + "\"");
    return number;
}

const Json::array_t& ReadArray(const Json& json) {
    if (!json.is_array()) throw JsonError("expected an array");
    return json.get_ref<const Json::array_t&>();
}

const Json::object_t& ReadObject(const Json& json) {
    if (!json.is_object()) throw JsonError("expected an object");
    return json.get_ref<const Json::object_t&>();
}

// Each enclosing call catches the error and adds its own key, so the path grows from the inside
// out. `value` must point to the type that `reader` casts to.
void ReadUnder(const std::string& key, const Json& json, Reader reader, void* value) {
    try {
        reader(json, value);
    } catch (const JsonError& error) {
        throw error.Under(key);
    }
}

void ReadField(const Json& object, const char* name, Reader reader, void* value) {
    const auto found = object.find(name);
    // A missing key leaves the field as it was, so a record's defaults survive.
    if (found != object.end()) ReadUnder(found.key(), *found, reader, value);
}

Json WriteFloat(float value) {
    // Through its shortest text, so that 0.1f is written 0.1 and not 0.10000000149.
    std::array<char, 32> text{};
    const auto written = std::to_chars(text.begin(), text.end(), value);
    double widened = value;
    std::from_chars(text.data(), written.ptr, widened);
    return widened;
}

void AddField(Json& object, std::string name, Json value) {
    // The entries' keys are constant, so a growing vector would copy every value; moving them by hand is far cheaper.
    auto& fields = object.get_ref<Json::object_t&>();
    // Room starts at 8 and then doubles, 8 to 16, so the append below does not make the vector
    // reallocate. No equal key is looked for, so callers must not add a name twice.
    if (fields.size() == fields.capacity()) {
        Json::object_t grown;
        grown.reserve(std::max<std::size_t>(8, 2 * fields.size()));
        for (auto& [key, field] : fields) grown.emplace_back(key, std::move(field));
        fields.swap(grown);
    }
    fields.emplace_back(std::move(name), std::move(value));
}

}  // namespace detail
}  // namespace protocol

// Fields: typed reads and writes of serialized component fields, and the refusal of mistyped ones.
#include "platform/engine/Fields.h"

#include <cfloat>
#include <cmath>
#include <cstdint>
#include <limits>

#include <nlohmann/json.hpp>

#include "platform/engine/Debug.h"

namespace engine {

namespace {

// Scene data is read on the main thread; a reader on another thread gets a check of its own.
thread_local Fields::Check* openCheck = nullptr;

// Looks a key up without refusing anything. A missing key and a `fields` that is no object both
// give null, which the readers take as "not given". A member holding JSON null is found, though,
// and goes on to be refused for its type. The pointer leads into `fields` and is good only while
// that value stays unchanged.
const nlohmann::ordered_json* Member(const nlohmann::ordered_json& fields, std::string_view key)
{
    if (!fields.is_object()) {
        return nullptr;
    }
    auto it = fields.find(key);
    return it == fields.end() ? nullptr : &*it;
}

// A JSON number that a float holds (JSON itself has no infinities, but a huge exponent reads as one).
std::optional<float> FloatOf(const nlohmann::ordered_json& v)
{
    if (!v.is_number()) {
        return std::nullopt;
    }
    const double d = v.get<double>();
    // The range is tested before narrowing because converting a double beyond the float range is
    // undefined. 1e39, for example, is finite as a double but exceeds FLT_MAX (about 3.4e38), so
    // it gives nullopt.
    if (!std::isfinite(d) || std::fabs(d) > FLT_MAX) {
        return std::nullopt;
    }
    return static_cast<float>(d);
}

// An array of minCount to maxCount numbers into out; refused under key otherwise.
bool Floats(const nlohmann::ordered_json* v, std::string_view key, size_t minCount, size_t maxCount, float* out,
            std::string_view expected)
{
    if (!v) {
        return false;
    }
    if (!v->is_array() || v->size() < minCount || v->size() > maxCount) {
        Fields::Refuse(key, expected, *v);
        return false;
    }
    // Values are gathered here first, so that [1, "a", 3] fails at its second element with `out`
    // still untouched. The array has four places, so no caller may pass a maxCount above 4.
    float read[4] = {};
    for (size_t i = 0; i < v->size(); ++i) {
        const std::optional<float> f = FloatOf((*v)[i]);
        if (!f) {
            Fields::Refuse(key, expected, *v);
            return false;
        }
        read[i] = *f;
    }
    // Only the elements present are copied; places of `out` beyond them keep what the caller put
    // there.
    for (size_t i = 0; i < v->size(); ++i) {
        out[i] = read[i];
    }
    return true;
}

} // namespace

// ---- Refusals ----

// A nested check starts where the enclosing reading stands, so its messages name the whole path.
Fields::Check::Check() : outer(openCheck)
{
    if (outer) {
        path = outer->path;
    }
    openCheck = this;
}

// Checks form a stack linked through `outer`, so they have to end in the reverse order of their
// creation, on the thread that made them.
Fields::Check::~Check() { openCheck = outer; }

const std::string& Fields::Check::Error() const
{
    // A shared empty string gives the returned reference something to refer to when nothing was
    // refused.
    static const std::string none;
    return error ? *error : none;
}

Fields::Within::Within(std::string_view key)
{
    // With no check open there is no path to extend, and `pushed` stays 0 so that the destructor
    // removes nothing.
    if (openCheck) {
        openCheck->path.emplace_back(key);
        pushed = 1;
    }
}

Fields::Within::Within(std::string_view key, size_t index)
{
    if (openCheck) {
        openCheck->path.emplace_back(key);
        openCheck->path.push_back(std::to_string(index));
        pushed = 2;
    }
}

Fields::Within::~Within()
{
    if (openCheck) {
        // Drops as many names as the constructor added, from the check open now. A Check opened
        // inside this part must therefore be closed before the part ends. The size test keeps the
        // unsigned subtraction from wrapping.
        openCheck->path.resize(openCheck->path.size() >= pushed ? openCheck->path.size() - pushed : 0);
    }
}

std::string_view Fields::Describe(const nlohmann::ordered_json& value)
{
    switch (value.type()) {
    case nlohmann::ordered_json::value_t::null:
        return "null";
    case nlohmann::ordered_json::value_t::object:
        return "an object";
    case nlohmann::ordered_json::value_t::array:
        return "an array";
    case nlohmann::ordered_json::value_t::string:
        return "a text";
    case nlohmann::ordered_json::value_t::boolean:
        return "a boolean";
    case nlohmann::ordered_json::value_t::number_integer:
    case nlohmann::ordered_json::value_t::number_unsigned:
        return "a whole number";
    case nlohmann::ordered_json::value_t::number_float:
        return "a number";
    default:
        return "another value";
    }
}

// Joins the innermost check's path and the key with slashes. With the path "materials", "2" and
// the key "color", a text found in place of a number gives: field "materials/2/color": expected a
// number, found a text. An empty key names the enclosing part itself.
void Fields::Refuse(std::string_view key, std::string_view expected, const nlohmann::ordered_json& found)
{
    std::string where;
    if (openCheck) {
        for (const std::string& part : openCheck->path) {
            where += where.empty() ? part : "/" + part;
        }
    }
    if (!key.empty()) {
        where += where.empty() ? std::string(key) : "/" + std::string(key);
    }
    std::string message = "field \"" + where + "\": expected " + std::string(expected) + ", found " +
                          std::string(Describe(found));
    if (!openCheck) {
        Debug::LogWarning(message + "; the field is left out");
        return;
    }
    // Every open check hears of it: a reader that refuses its own part also refuses what holds it.
    for (Check* check = openCheck; check; check = check->outer) {
        // Each check is tested by itself, since a newly opened inner one can still be empty while
        // an outer one already holds an earlier refusal.
        if (!check->error) {
            check->error = message;
        }
    }
}

// ---- Reads ----

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, bool& out)
{
    const auto* v = Member(fields, key);
    if (!v) {
        return false;
    }
    if (!v->is_boolean()) {
        Refuse(key, "true or false", *v);
        return false;
    }
    out = v->get<bool>();
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, int& out)
{
    const auto* v = Member(fields, key);
    if (!v) {
        return false;
    }
    bool fits = false;
    // The unsigned case comes first because is_number_integer is also true for unsigned values.
    // Read as int64_t, 18446744073709551615 would turn into -1 and pass the range test below. A
    // number written as 3.0 is neither kind, so `fits` stays false and it is refused.
    if (v->is_number_unsigned()) {
        fits = v->get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max());
    } else if (v->is_number_integer()) {
        const int64_t value = v->get<int64_t>();
        fits = value >= std::numeric_limits<int>::min() && value <= std::numeric_limits<int>::max();
    }
    if (!fits) {
        Refuse(key, "a whole number of 32 bits", *v);
        return false;
    }
    out = static_cast<int>(v->get<int64_t>());
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, float& out)
{
    const auto* v = Member(fields, key);
    if (!v) {
        return false;
    }
    // AsFloat does the refusing, so a second Refuse here would report the same field twice.
    const std::optional<float> f = AsFloat(*v, key);
    if (!f) {
        return false;
    }
    out = *f;
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, std::string& out)
{
    const auto* v = Member(fields, key);
    if (!v) {
        return false;
    }
    std::optional<std::string> text = AsString(*v, key);
    if (!text) {
        return false;
    }
    out = std::move(*text);
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, Vector3& out)
{
    const auto* v = Member(fields, key);
    if (!v) {
        return false;
    }
    const std::optional<Vector3> read = AsVector3(*v, key);
    if (!read) {
        return false;
    }
    out = *read;
    return true;
}

bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, Color& out)
{
    // The fourth value is the alpha used for a three-element list: [1, 0, 0] fills the first three
    // places and leaves this 1 alone.
    float f[4] = {0, 0, 0, 1};
    if (!Floats(Member(fields, key), key, 3, 4, f, "a list of three or four numbers")) {
        return false;
    }
    out = {f[0], f[1], f[2], f[3]};
    return true;
}

// The list is built aside and moved into `out` only when each element has passed, so one bad
// element discards the whole read. An empty array is a valid value and empties `out`.
bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<float>& out)
{
    const auto* v = Member(fields, key);
    if (!v) {
        return false;
    }
    if (!v->is_array()) {
        Refuse(key, "a list of numbers", *v);
        return false;
    }
    std::vector<float> list;
    list.reserve(v->size());
    for (const auto& e : *v) {
        const std::optional<float> f = FloatOf(e);
        if (!f) {
            Refuse(key, "a list of numbers", *v);
            return false;
        }
        list.push_back(*f);
    }
    out = std::move(list);
    return true;
}

// Strings only: a number in the list is refused, not converted to text.
bool Fields::Read(const nlohmann::ordered_json& fields, std::string_view key, std::vector<std::string>& out)
{
    const auto* v = Member(fields, key);
    if (!v) {
        return false;
    }
    if (!v->is_array()) {
        Refuse(key, "a list of texts", *v);
        return false;
    }
    std::vector<std::string> list;
    list.reserve(v->size());
    for (const auto& e : *v) {
        if (!e.is_string()) {
            Refuse(key, "a list of texts", *v);
            return false;
        }
        list.push_back(e.get<std::string>());
    }
    out = std::move(list);
    return true;
}

// Null stands for both "missing" and "refused"; only an open Check lets the caller tell the two
// apart afterwards.
const nlohmann::ordered_json* Fields::List(const nlohmann::ordered_json& fields, std::string_view key)
{
    const auto* v = Member(fields, key);
    if (v && !v->is_array()) {
        Refuse(key, "a list", *v);
        return nullptr;
    }
    return v;
}

const nlohmann::ordered_json* Fields::Object(const nlohmann::ordered_json& fields, std::string_view key)
{
    const auto* v = Member(fields, key);
    if (v && !v->is_object()) {
        Refuse(key, "an object", *v);
        return nullptr;
    }
    return v;
}

// Whole numbers are accepted too, so 3 reads as 3.0f.
std::optional<float> Fields::AsFloat(const nlohmann::ordered_json& value, std::string_view key)
{
    std::optional<float> f = FloatOf(value);
    if (!f) {
        Refuse(key, "a number", value);
    }
    return f;
}

std::optional<std::string> Fields::AsString(const nlohmann::ordered_json& value, std::string_view key)
{
    if (!value.is_string()) {
        Refuse(key, "a text", value);
        return std::nullopt;
    }
    return value.get<std::string>();
}

std::optional<Vector3> Fields::AsVector3(const nlohmann::ordered_json& value, std::string_view key)
{
    float f[3];
    // The minimum and maximum are both 3, so success means that all of `f` was written; it is not
    // read on failure.
    if (!Floats(&value, key, 3, 3, f, "a list of three numbers")) {
        return std::nullopt;
    }
    return Vector3{f[0], f[1], f[2]};
}

// The element order matches AsVector3, so finite values written here read back the same.
nlohmann::ordered_json Fields::ToJson(const Vector3& v) { return nlohmann::ordered_json::array({v.x, v.y, v.z}); }

// Alpha is written even when it is 1, which the reader accepts as the four-element form.
nlohmann::ordered_json Fields::ToJson(const Color& c) { return nlohmann::ordered_json::array({c.r, c.g, c.b, c.a}); }

} // namespace engine

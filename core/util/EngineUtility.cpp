// EngineUtility: parses, clamps, random draws, lotteries and colours.
#include "core/util/EngineUtility.h"

#include <charconv>
#include <random>
#include <system_error>

#include "core/util/IntegerText.h"
#include "core/util/Utf16.h"
#include "platform/engine/Debug.h"
#include "platform/engine/Random.h"

namespace kingdom {

bool EngineUtility::isEnableRandom = false;

namespace {

// Only a debug build reports why a parse failed; a release build stays silent.
void LogParseFailure([[maybe_unused]] std::string_view what, [[maybe_unused]] std::string_view text)
{
#ifndef NDEBUG
    std::string message(what);
    message += ": \"";
    message += text;
    message += "\"";
    engine::Debug::LogError(message);
#endif
}

const char* IntegerFailureText(IntegerText::Status status)
{
    return status == IntegerText::Status::Overflow ? "Value was either too large or too small for the integer type"
                                                   : "Input string was not in a correct format";
}

template <class T>
T ParseIntegral(std::string_view text)
{
    if (text.empty()) {
        return 0;
    }
    if constexpr (std::is_signed_v<T>) {
        int64_t value = 0;
        IntegerText::Status status = IntegerText::ParseSigned(text, static_cast<int>(sizeof(T)), value);
        if (status != IntegerText::Status::Ok) {
            LogParseFailure(IntegerFailureText(status), text);
            return 0;
        }
        return static_cast<T>(value);
    } else {
        uint64_t value = 0;
        IntegerText::Status status = IntegerText::ParseUnsigned(text, static_cast<int>(sizeof(T)), value);
        if (status != IntegerText::Status::Ok) {
            LogParseFailure(IntegerFailureText(status), text);
            return 0;
        }
        return static_cast<T>(value);
    }
}

// Reads the fixed culture's number style into a plain "digits[.digits]" text for from_chars.
// integerSignificant tells whether a non-zero digit stands before the decimal point.
bool NormaliseNumber(std::string_view s, std::string& norm, bool& negative, bool& integerSignificant)
{
    size_t i = 0, n = s.size();
    while (n > 0 && s[n - 1] == '\0') {
        --n;
    }
    bool sign = false;
    negative = false;
    // Leading white space, then at most one sign, which the digits must follow directly.
    while (i < n && !sign) {
        if (IntegerText::IsWhite(s[i])) {
            ++i;
        } else if (s[i] == '+' || s[i] == '-') {
            sign = true;
            negative = s[i] == '-';
            ++i;
        } else {
            break;
        }
    }
    bool digits = false, point = false;
    integerSignificant = false;
    norm.clear();
    for (; i < n; ++i) {
        char c = s[i];
        if (c >= '0' && c <= '9') {
            digits = true;
            if (!point && c != '0') {
                integerSignificant = true;
            }
            norm += c;
        } else if (c == '.' && !point) {
            point = true;
            norm += c;
        } else if (c == ',' && digits && !point) {
            // group separator: allowed anywhere in the integer part after its first digit
        } else {
            break;
        }
    }
    if (!digits) {
        return false;
    }
    // Trailing white space and the sign, if none stood in front.
    for (; i < n; ++i) {
        if (IntegerText::IsWhite(s[i])) {
            continue;
        }
        if (!sign && (s[i] == '+' || s[i] == '-')) {
            sign = true;
            negative = s[i] == '-';
            continue;
        }
        break;
    }
    return i == n;
}

template <class F>
bool ParseFloating(std::string_view text, F& out)
{
    out = 0;
    if (text.empty()) {
        return false;
    }
    std::string norm;
    bool negative = false, integerSignificant = false;
    if (!NormaliseNumber(text, norm, negative, integerSignificant)) {
        return false;
    }
    F value = 0;
    auto [ptr, ec] = std::from_chars(norm.data(), norm.data() + norm.size(), value, std::chars_format::fixed);
    if (ptr != norm.data() + norm.size()) {
        return false;
    }
    if (ec == std::errc::result_out_of_range) {
        if (integerSignificant) {
            return false; // beyond the type's range
        }
        value = 0; // below the smallest step: reads as zero
    } else if (ec != std::errc()) {
        return false;
    }
    if (value == 0) {
        out = 0; // no negative zero
        return true;
    }
    out = negative ? -value : value;
    return true;
}

// Whether the fallback has been seeded since the start (or since the switch was reset).
bool fallbackSeeded = false;

std::minstd_rand& FallbackRandom()
{
    // Values 1..2147483646: non-negative and below 2147483647. Seeded from the engine source's state
    // without drawing from it, so that a seeded run repeats these draws too.
    static std::minstd_rand generator;
    if (!fallbackSeeded) {
        const engine::Random::State state = engine::Random::GetState();
        generator.seed(static_cast<std::minstd_rand::result_type>(state.s0 ^ state.s1 ^ state.s2 ^ state.s3));
        fallbackSeeded = true;
    }
    return generator;
}

} // namespace

int32_t EngineUtility::ParseInt(std::string_view str_value) { return ParseIntegral<int32_t>(str_value); }

uint32_t EngineUtility::ParseUInt(std::string_view str_value) { return ParseIntegral<uint32_t>(str_value); }

int64_t EngineUtility::ParseLong(std::string_view str_value) { return ParseIntegral<int64_t>(str_value); }

bool EngineUtility::ParseBool(std::string_view str_value)
{
    if (str_value.empty()) {
        return false;
    }
    // White space and NUL characters may surround the word, in any mix.
    std::string_view text = str_value;
    while (true) {
        std::string_view trimmed = Utf16::Trim(text);
        while (!trimmed.empty() && trimmed.front() == '\0') {
            trimmed.remove_prefix(1);
        }
        while (!trimmed.empty() && trimmed.back() == '\0') {
            trimmed.remove_suffix(1);
        }
        if (trimmed.size() == text.size()) {
            break;
        }
        text = trimmed;
    }
    auto equalsIgnoreCase = [](std::string_view a, std::string_view b) {
        if (a.size() != b.size()) {
            return false;
        }
        for (size_t i = 0; i < a.size(); ++i) {
            char c = a[i];
            if (c >= 'A' && c <= 'Z') {
                c = static_cast<char>(c - 'A' + 'a');
            }
            if (c != b[i]) {
                return false;
            }
        }
        return true;
    };
    if (equalsIgnoreCase(text, "true")) {
        return true;
    }
    if (!equalsIgnoreCase(text, "false")) {
        LogParseFailure("String was not recognized as a valid Boolean", str_value);
    }
    return false;
}

bool EngineUtility::TryParseFloat(std::string_view str_value, float& out_value)
{
    return ParseFloating(str_value, out_value);
}

bool EngineUtility::TryParseDouble(std::string_view str_value, double& out_value)
{
    return ParseFloating(str_value, out_value);
}

float EngineUtility::ParseFloat(std::string_view str_value)
{
    float value = 0;
    return TryParseFloat(str_value, value) ? value : 0.0f;
}

double EngineUtility::ParseDouble(std::string_view str_value)
{
    double value = 0;
    return TryParseDouble(str_value, value) ? value : 0.0;
}

std::string EngineUtility::CommaNumber3(int32_t num)
{
    int64_t value = num;
    bool negative = value < 0;
    std::string digits = std::to_string(negative ? -value : value);
    std::string out;
    out.reserve(digits.size() + digits.size() / 3 + 1);
    if (negative) {
        out += '-';
    }
    for (size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) {
            out += ',';
        }
        out += digits[i];
    }
    return out;
}

int32_t EngineUtility::Range(int32_t minVal, int32_t maxVal, int32_t chkVal)
{
    int32_t v = chkVal < minVal ? minVal : chkVal;
    return maxVal < v ? maxVal : v;
}

float EngineUtility::Range(float minVal, float maxVal, float chkVal)
{
    // Written so that a NaN value stays NaN, as the runtime's min and max do.
    float v = chkVal < minVal ? minVal : chkVal;
    return maxVal < v ? maxVal : v;
}

engine::Vector3 EngineUtility::Range(const engine::Vector3& minVal, const engine::Vector3& maxVal,
                                     const engine::Vector3& chkVal)
{
    return {Range(minVal.x, maxVal.x, chkVal.x), Range(minVal.y, maxVal.y, chkVal.y),
            Range(minVal.z, maxVal.z, chkVal.z)};
}

int32_t EngineUtility::Random() { return engine::Random::Range(0, INT32_MAX); }

int32_t EngineUtility::RangeRandom(int32_t min, int32_t max)
{
    if (isEnableRandom) {
        return engine::Random::Range(min, max);
    }
    auto a = static_cast<uint32_t>(FallbackRandom()());
    // The span and the sum wrap in 32 bits (two's complement), so that extreme bounds give a defined draw.
    auto span = static_cast<int32_t>(static_cast<uint32_t>(max) - static_cast<uint32_t>(min));
    if (span < 1) {
        return 0;
    }
    return static_cast<int32_t>(static_cast<uint32_t>(min) + a % static_cast<uint32_t>(span));
}

void EngineUtility::SetEnableRandomAwake() { isEnableRandom = true; }

void EngineUtility::ResetRandomForTests()
{
    isEnableRandom = false;
    fallbackSeeded = false;
}

int32_t EngineUtility::Lottery(std::span<const int32_t> waits)
{
    return Lottery(waits, [](int32_t sum) {
        // 0..sum inclusive; the top value cannot be included when the sum fills the int range.
        return engine::Random::Range(0, sum < INT32_MAX ? sum + 1 : INT32_MAX);
    });
}

int32_t EngineUtility::Lottery(std::span<const int32_t> waits, const std::function<int32_t(int32_t)>& randomFunc)
{
    // Summed in 64 bits so that large weights cannot wrap into a negative sum; a sum beyond the
    // int range is handed to the draw as the largest int.
    int64_t sum = 0;
    for (int32_t w : waits) {
        sum += w;
    }
    if (!randomFunc || sum < 1) {
        return 0;
    }
    int64_t draw = randomFunc(static_cast<int32_t>(sum > INT32_MAX ? INT32_MAX : sum));
    int64_t cum = 0;
    size_t best = 0;
    for (size_t i = 0; i < waits.size(); ++i) {
        int64_t w = waits[i];
        if (w == 0) {
            continue;
        }
        if (waits[best] < w) {
            best = i;
        }
        if (cum <= draw && draw < cum + w) {
            return static_cast<int32_t>(i);
        }
        cum += w;
    }
    return static_cast<int32_t>(best);
}

engine::Color EngineUtility::MakeColor(int32_t r, int32_t g, int32_t b, int32_t a)
{
    auto channel = [](int32_t c) { return c < 1 ? 0.0f : static_cast<float>(c) / 255.0f; };
    return {channel(r), channel(g), channel(b), channel(a)};
}

engine::Color EngineUtility::HalfColor(const engine::Color& color)
{
    return {color.r * 0.5f, color.g * 0.5f, color.b * 0.5f, color.a};
}

engine::Color EngineUtility::DoubleColor(const engine::Color& color)
{
    return {color.r * 2.0f, color.g * 2.0f, color.b * 2.0f, color.a};
}

} // namespace kingdom

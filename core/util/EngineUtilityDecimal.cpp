// EngineUtility: float arithmetic carried out in decimal, so that game values show no binary noise.
#include "core/util/EngineUtility.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>
#include <system_error>

// GCC's decimal128 where the compiler has it; elsewhere (clang) the project's own 34-digit decimal,
// which rounds the same way.
#if defined(__GNUC__) && !defined(__clang__) && __has_include(<decimal/decimal>) && !defined(KINGDOM_DECIMAL34)
#define KINGDOM_GCC_DECIMAL 1
#include <decimal/decimal>
#else
#include "core/util/Decimal34.h"
#endif

namespace kingdom {

namespace {

#if KINGDOM_GCC_DECIMAL
using Decimal = std::decimal::decimal128;

Decimal FromParts(long long coefficient, int exponent)
{
    return std::decimal::make_decimal128(coefficient, exponent);
}

long long TruncateToLongLong(Decimal d)
{
    return std::decimal::decimal_to_long_long(d);
}
#else
using Decimal = Decimal34;

Decimal FromParts(long long coefficient, int exponent)
{
    return Decimal34::FromParts(coefficient, exponent);
}

long long TruncateToLongLong(Decimal d)
{
    return d.TruncateToLongLong();
}
#endif

// The float as an exact decimal of seven significant digits (correctly rounded). "%.6e" prints
// exactly seven significant digits; the text's coefficient and exponent are then taken exactly.
Decimal ToDecimal7(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", static_cast<double>(value));
    // text: [-]d.dddddde(+|-)dd
    const char* p = text;
    bool negative = *p == '-';
    if (negative) {
        ++p;
    }
    long long coefficient = 0;
    for (; *p != 'e'; ++p) {
        if (*p != '.') {
            coefficient = coefficient * 10 + (*p - '0');
        }
    }
    ++p; // past 'e'
    int exponent = 0;
    std::from_chars(*p == '+' ? p + 1 : p, text + sizeof text, exponent);
    return FromParts(negative ? -coefficient : coefficient, exponent - 6);
}

// The decimal text read back by from_chars, which rounds to the nearest float.
float NearestFloatOfText(const char* text, bool negative, int exponent)
{
    float value = 0;
    auto [ptr, ec] = std::from_chars(text, text + std::char_traits<char>::length(text), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        value = exponent > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return negative ? -value : value;
}

#if KINGDOM_GCC_DECIMAL
// The decimal written out exactly as "<coefficient>e<exponent>" and read back.
float ToNearestFloat(Decimal d)
{
    const Decimal zero = 0;
    if (d == zero) {
        return 0.0f;
    }
    bool negative = d < zero;
    Decimal a = negative ? -d : d;
    // Bring the value into [10^33, 10^34): every decimal128 there is an integer of 34 digits.
    const Decimal low = FromParts(1LL, 33);
    const Decimal high = FromParts(1LL, 34);
    const Decimal step = FromParts(1LL, 17);
    const Decimal ten = 10;
    int exponent = 0;
    while (a >= high * step) {
        a /= step;
        exponent += 17;
    }
    while (a >= high) {
        a /= ten;
        ++exponent;
    }
    while (a * step < low) {
        a *= step;
        exponent -= 17;
    }
    while (a < low) {
        a *= ten;
        --exponent;
    }
    long long upper = TruncateToLongLong(a / step); // 17 digits, truncated
    long long lower = TruncateToLongLong(a - Decimal(upper) * step);
    char text[64];
    std::snprintf(text, sizeof text, "%lld%017llde%d", upper, lower, exponent);
    return NearestFloatOfText(text, negative, exponent);
}
#else
float ToNearestFloat(Decimal d)
{
    if (d.CoefficientValue() == 0) {
        return 0.0f;
    }
    const std::string text = (d.IsNegative() ? -d : d).ExactText();
    return NearestFloatOfText(text.c_str(), d.IsNegative(), d.Exponent());
}
#endif

} // namespace

int32_t EngineUtility::TruncToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (value >= 2147483647.0f) {
        return std::numeric_limits<int32_t>::max();
    }
    if (value <= -2147483648.0f) {
        return std::numeric_limits<int32_t>::min();
    }
    return static_cast<int32_t>(value);
}

int32_t EngineUtility::FloatToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (std::isinf(value)) {
        return value > 0 ? INT32_MAX : INT32_MIN;
    }
    Decimal d = ToDecimal7(value);
    if (d >= Decimal(2147483648LL)) {
        return INT32_MAX;
    }
    if (d <= Decimal(-2147483649LL)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(TruncateToLongLong(d)); // truncates toward zero
}

float EngineUtility::AddFloat(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return x + y;
    }
    return ToNearestFloat(ToDecimal7(x) + ToDecimal7(y));
}

float EngineUtility::MultipleFloat(float x, float y)
{
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return x * y;
    }
    return ToNearestFloat(ToDecimal7(x) * ToDecimal7(y));
}

float EngineUtility::DivisionFloat(float x, float y)
{
    if (y == 0.0f) {
        return 0.0f;
    }
    if (!std::isfinite(x) || !std::isfinite(y)) {
        return x / y;
    }
    return ToNearestFloat(ToDecimal7(x) / ToDecimal7(y));
}

} // namespace kingdom

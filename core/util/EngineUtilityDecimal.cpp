// EngineUtility: float arithmetic carried out in decimal, so that game values show no binary noise.
#include "core/util/EngineUtility.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <decimal/decimal>
#include <limits>
#include <system_error>

namespace kingdom {

namespace {

using std::decimal::decimal128;

// v * 10^exponent. Scaling by ten only moves the decimal exponent, so it is exact while the
// result stays inside decimal128's range (far beyond any float).
decimal128 ScaleByPowerOfTen(decimal128 v, int exponent)
{
    const decimal128 ten = 10;
    for (; exponent > 0; --exponent) {
        v *= ten;
    }
    for (; exponent < 0; ++exponent) {
        v /= ten;
    }
    return v;
}

// The float as an exact decimal of seven significant digits (correctly rounded). "%.6e" prints
// exactly seven significant digits; the text's coefficient and exponent are then taken exactly.
decimal128 ToDecimal7(float value)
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
    decimal128 d = ScaleByPowerOfTen(decimal128(coefficient), exponent - 6);
    return negative ? -d : d;
}

// The decimal written out exactly as "[-]<coefficient>e<exponent>" and read back by from_chars,
// which rounds to the nearest float.
float ToNearestFloat(decimal128 d)
{
    const decimal128 zero = 0;
    if (d == zero) {
        return 0.0f;
    }
    bool negative = d < zero;
    decimal128 a = negative ? -d : d;
    // Bring the value into [10^33, 10^34): every decimal128 there is an integer of 34 digits.
    const decimal128 low = std::decimal::make_decimal128(1LL, 33);
    const decimal128 high = std::decimal::make_decimal128(1LL, 34);
    const decimal128 step = std::decimal::make_decimal128(1LL, 17);
    const decimal128 ten = 10;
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
    long long upper = std::decimal::decimal_to_long_long(a / step); // 17 digits, truncated
    long long lower = std::decimal::decimal_to_long_long(a - decimal128(upper) * step);
    char text[64];
    std::snprintf(text, sizeof text, "%lld%017llde%d", upper, lower, exponent);
    float value = 0;
    auto [ptr, ec] = std::from_chars(text, text + std::char_traits<char>::length(text), value);
    (void)ptr;
    if (ec == std::errc::result_out_of_range) {
        value = exponent > 0 ? std::numeric_limits<float>::infinity() : 0.0f;
    }
    return negative ? -value : value;
}

} // namespace

int32_t EngineUtility::FloatToInt(float value)
{
    if (std::isnan(value)) {
        return 0;
    }
    if (std::isinf(value)) {
        return value > 0 ? INT32_MAX : INT32_MIN;
    }
    decimal128 d = ToDecimal7(value);
    if (d >= decimal128(2147483648LL)) {
        return INT32_MAX;
    }
    if (d <= decimal128(-2147483649LL)) {
        return INT32_MIN;
    }
    return static_cast<int32_t>(std::decimal::decimal_to_long_long(d)); // truncates toward zero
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

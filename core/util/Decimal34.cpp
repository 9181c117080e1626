// Decimal34: exact decimal operations with one rounding to 34 digits, half to even.
#include "core/util/Decimal34.h"

#include <algorithm>
#include <utility>

namespace kingdom {

namespace {

using Coefficient = Decimal34::Coefficient;

constexpr Coefficient PowerOfTen(int n)
{
    Coefficient p = 1;
    for (int i = 0; i < n; ++i) {
        p *= 10;
    }
    return p;
}

constexpr Coefficient Limit34 = PowerOfTen(34);
constexpr Coefficient Limit35 = PowerOfTen(35);
constexpr Coefficient Limit37 = PowerOfTen(37);
constexpr Coefficient Limit17 = PowerOfTen(17);

int Digits(Coefficient c)
{
    int n = 0;
    for (; c != 0; c /= 10) {
        ++n;
    }
    return n;
}

} // namespace

Decimal34 Decimal34::FromParts(long long coefficient, int exponent)
{
    const bool negative = coefficient < 0;
    const Coefficient magnitude = negative ? Coefficient(0) - Coefficient(static_cast<__int128>(coefficient))
                                           : Coefficient(coefficient);
    return Round(negative, magnitude, exponent, false);
}

Decimal34 Decimal34::Round(bool negative, Coefficient c, int e, bool sticky)
{
    int last = 0;
    bool rest = sticky;
    while (c >= Limit34) {
        rest = rest || last != 0;
        last = static_cast<int>(c % 10);
        c /= 10;
        ++e;
    }
    if (last > 5 || (last == 5 && (rest || (c & 1) != 0))) {
        ++c;
        if (c == Limit34) {
            c /= 10;
            ++e;
        }
    }
    Decimal34 d;
    d.negative = negative && c != 0;
    d.coefficient = c;
    d.exponent = c == 0 ? 0 : e;
    return d;
}

Decimal34 Decimal34::operator-() const
{
    Decimal34 d = *this;
    d.negative = coefficient != 0 && !negative;
    return d;
}

Decimal34 operator+(const Decimal34& x, const Decimal34& y)
{
    if (x.coefficient == 0) {
        return y;
    }
    if (y.coefficient == 0) {
        return x;
    }
    Decimal34 a = x;
    Decimal34 b = y;
    if (a.exponent < b.exponent) {
        std::swap(a, b);
    }
    // Line the exponents up: the larger one's coefficient grows while it has room, the rest of the
    // gap comes off the smaller one, whose lost digits lie well below the rounding digit.
    Coefficient ac = a.coefficient;
    int resultExponent = a.exponent;
    while (resultExponent > b.exponent && ac < Limit37) {
        ac *= 10;
        --resultExponent;
    }
    Coefficient bc = b.coefficient;
    bool sticky = false;
    for (int shift = resultExponent - b.exponent; shift > 0 && bc != 0; --shift) {
        sticky = sticky || bc % 10 != 0;
        bc /= 10;
    }
    if (a.negative == b.negative) {
        return Decimal34::Round(a.negative, ac + bc, resultExponent, sticky);
    }
    if (ac == bc && !sticky) {
        return Decimal34();
    }
    // With digits of b cut off, a's magnitude is the larger one (it has at least 37 digits).
    if (ac > bc || sticky) {
        const Coefficient diff = sticky ? ac - bc - 1 : ac - bc;
        return Decimal34::Round(a.negative, diff, resultExponent, sticky);
    }
    return Decimal34::Round(b.negative, bc - ac, resultExponent, false);
}

Decimal34 operator*(const Decimal34& a, const Decimal34& b)
{
    const bool negative = a.negative != b.negative;
    const int e = a.exponent + b.exponent;
    // The product in base-10^17 limbs: up to 68 digits.
    const Coefficient a1 = a.coefficient / Limit17, a0 = a.coefficient % Limit17;
    const Coefficient b1 = b.coefficient / Limit17, b0 = b.coefficient % Limit17;
    Coefficient limbs[4];
    Coefficient carry = a0 * b0;
    limbs[0] = carry % Limit17;
    carry = carry / Limit17 + a1 * b0 + a0 * b1;
    limbs[1] = carry % Limit17;
    carry = carry / Limit17 + a1 * b1;
    limbs[2] = carry % Limit17;
    limbs[3] = carry / Limit17;
    // Digits come off the bottom until the rest fits; they only decide the sticky fraction.
    int exponent = e;
    bool sticky = false;
    // Below 10^37 the value is one coefficient; once digits came off it still has at least 36, so
    // the lost ones lie below the rounding digit.
    const auto fits = [&] { return limbs[3] == 0 && limbs[2] < 1000; };
    while (!fits()) {
        Coefficient remainder = 0;
        for (int i = 3; i >= 0; --i) {
            const Coefficient current = remainder * Limit17 + limbs[i];
            limbs[i] = current / 10;
            remainder = current % 10;
        }
        sticky = sticky || remainder != 0;
        ++exponent;
    }
    return Decimal34::Round(negative, (limbs[2] * Limit17 + limbs[1]) * Limit17 + limbs[0], exponent, sticky);
}

Decimal34 operator/(const Decimal34& a, const Decimal34& b)
{
    const bool negative = a.negative != b.negative;
    if (a.coefficient == 0 || b.coefficient == 0) {
        return Decimal34();
    }
    Coefficient q = a.coefficient / b.coefficient;
    Coefficient r = a.coefficient % b.coefficient;
    int e = a.exponent - b.exponent;
    // Long division, one digit at a time, up to 35 digits; what remains is the sticky fraction.
    while (r != 0 && q < Limit35) {
        r *= 10;
        q = q * 10 + r / b.coefficient;
        r %= b.coefficient;
        --e;
    }
    return Decimal34::Round(negative, q, e, r != 0);
}

int Decimal34::Compare(const Decimal34& a, const Decimal34& b)
{
    if (a.coefficient == 0 && b.coefficient == 0) {
        return 0;
    }
    if (a.negative != b.negative || a.coefficient == 0 || b.coefficient == 0) {
        const bool aBelow = a.coefficient == 0 ? !b.negative : a.negative;
        return aBelow ? -1 : 1;
    }
    const int sign = a.negative ? -1 : 1;
    const int aTop = Digits(a.coefficient) + a.exponent;
    const int bTop = Digits(b.coefficient) + b.exponent;
    if (aTop != bTop) {
        return aTop < bTop ? -sign : sign;
    }
    // Same leading position: the exponents differ by less than 34, so the scaled one fits.
    Coefficient ac = a.coefficient;
    Coefficient bc = b.coefficient;
    if (a.exponent > b.exponent) {
        ac *= PowerOfTen(a.exponent - b.exponent);
    } else {
        bc *= PowerOfTen(b.exponent - a.exponent);
    }
    if (ac == bc) {
        return 0;
    }
    return ac < bc ? -sign : sign;
}

long long Decimal34::TruncateToLongLong() const
{
    Coefficient c = coefficient;
    if (exponent >= 0) {
        c *= PowerOfTen(exponent);
    } else {
        c = -exponent > 38 ? 0 : c / PowerOfTen(-exponent);
    }
    const auto value = static_cast<long long>(c);
    return negative ? -value : value;
}

std::string Decimal34::ExactText() const
{
    std::string digits;
    Coefficient c = coefficient;
    do {
        digits.push_back(static_cast<char>('0' + static_cast<int>(c % 10)));
        c /= 10;
    } while (c != 0);
    std::reverse(digits.begin(), digits.end());
    return (negative ? "-" : "") + digits + "e" + std::to_string(exponent);
}

} // namespace kingdom

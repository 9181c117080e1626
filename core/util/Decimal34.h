// Decimal34: decimal floating point of 34 significant digits rounded half to even, for compilers that lack GCC's decimal128.
#pragma once

#include <cstdint>
#include <string>

namespace kingdom {

// The value is sign × coefficient × 10^exponent, the coefficient below 10^34. Every operation is
// exact and then rounded once to 34 digits, half to even, as decimal128 does, so both give the
// same results for the game's float arithmetic. Exponent limits are not enforced: the game's values
// stay far inside decimal128's range.
class Decimal34 {
public:
    using Coefficient = unsigned __int128;

    constexpr Decimal34() = default;
    // An integer (exact).
    Decimal34(long long value) : Decimal34(FromParts(value, 0)) {} // NOLINT: converts like decimal128
    // coefficient × 10^exponent.
    static Decimal34 FromParts(long long coefficient, int exponent);

    Decimal34 operator-() const;
    friend Decimal34 operator+(const Decimal34& a, const Decimal34& b);
    friend Decimal34 operator-(const Decimal34& a, const Decimal34& b) { return a + -b; }
    friend Decimal34 operator*(const Decimal34& a, const Decimal34& b);
    // b must not be zero.
    friend Decimal34 operator/(const Decimal34& a, const Decimal34& b);
    Decimal34& operator+=(const Decimal34& b) { return *this = *this + b; }
    Decimal34& operator*=(const Decimal34& b) { return *this = *this * b; }
    Decimal34& operator/=(const Decimal34& b) { return *this = *this / b; }

    // -1, 0 or 1.
    static int Compare(const Decimal34& a, const Decimal34& b);
    friend bool operator==(const Decimal34& a, const Decimal34& b) { return Compare(a, b) == 0; }
    friend bool operator<(const Decimal34& a, const Decimal34& b) { return Compare(a, b) < 0; }
    friend bool operator<=(const Decimal34& a, const Decimal34& b) { return Compare(a, b) <= 0; }
    friend bool operator>(const Decimal34& a, const Decimal34& b) { return Compare(a, b) > 0; }
    friend bool operator>=(const Decimal34& a, const Decimal34& b) { return Compare(a, b) >= 0; }

    // Toward zero; the value must fit.
    long long TruncateToLongLong() const;
    // The exact value as "[-]<coefficient>e<exponent>".
    std::string ExactText() const;

    bool IsNegative() const { return negative; }
    Coefficient CoefficientValue() const { return coefficient; }
    int Exponent() const { return exponent; }

private:
    // The exact value c × 10^e, plus a fraction below its last digit when sticky, rounded to 34 digits.
    static Decimal34 Round(bool negative, Coefficient c, int e, bool sticky);

    bool negative = false;
    Coefficient coefficient = 0;
    int exponent = 0;
};

} // namespace kingdom

#pragma once

#include <compare>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// A non-negative integer of any size, held in base 10^9 so that its decimal
// digits come straight out. It does only what exact decimal work on binary
// floating point needs: multiplying by small numbers and powers, comparing,
// and writing the digits.
class BigUnsigned {
public:
    BigUnsigned() = default;
    explicit BigUnsigned(std::uint64_t value);
    // The number written by `digits`, which holds only '0' to '9'.
    static BigUnsigned fromDigits(std::string_view digits);

    BigUnsigned& multiply(std::uint32_t factor);
    // Multiplies by base^exponent.
    BigUnsigned& multiplyByPower(std::uint32_t base, std::uint64_t exponent);

    friend BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b);

    bool isZero() const { return m_limbs.empty(); }
    // The decimal digits without leading zeros; "0" for zero.
    std::string digits() const;

    friend std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b);
    friend bool operator==(const BigUnsigned& a, const BigUnsigned& b) = default;

private:
    static constexpr std::uint32_t kBase = 1'000'000'000;
    std::vector<std::uint32_t> m_limbs; // least significant first, no zero limb on top
};

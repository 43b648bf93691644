/*
 * Non-negative integers of any size, held as base 10^9 limbs with the least significant first and
 * no zero limb on top, so zero is the empty vector. Each operation that can leave zero limbs on
 * top trims them, which keeps the size-first comparison in operator<=> correct. multiply() carries
 * through the limbs one by one, multiplyByPower() groups powers of a base into factors below 2^32,
 * operator* is schoolbook long multiplication, and digits() writes nine decimal digits per limb.
 */
#include "big_unsigned.h"

#include <algorithm>

BigUnsigned::BigUnsigned(std::uint64_t value)
{
    // For example, 1234567890123 becomes the limbs 567890123 and 1234; zero makes no limbs.
    for (; value != 0; value /= kBase)
        m_limbs.push_back(static_cast<std::uint32_t>(value % kBase));
}

BigUnsigned BigUnsigned::fromDigits(std::string_view digits)
{
    BigUnsigned out;
    // Nine digits to a limb, taken from the right.
    for (std::size_t end = digits.size(); end > 0;) {
        // For example, "12345678901" gives the limb 345678901 first, then 12.
        const std::size_t begin = end >= 9 ? end - 9 : 0;
        std::uint32_t limb = 0;
        for (std::size_t i = begin; i < end; ++i)
            limb = limb * 10 + static_cast<std::uint32_t>(digits[i] - '0');
        out.m_limbs.push_back(limb);
        end = begin;
    }
    // Input such as "000" produces zero limbs, which are removed here, so "000" becomes the empty
    // zero.
    while (!out.m_limbs.empty() && out.m_limbs.back() == 0)
        out.m_limbs.pop_back();
    return out;
}

BigUnsigned& BigUnsigned::multiply(std::uint32_t factor)
{
    std::uint64_t carry = 0;
    for (std::uint32_t& limb : m_limbs) {
        // With a limb below 10^9 and a factor below 2^32, the product plus carry stays below about
        // 4.3 × 10^18, which fits in 64 bits.
        const std::uint64_t product = static_cast<std::uint64_t>(limb) * factor + carry;
        limb = static_cast<std::uint32_t>(product % kBase);
        carry = product / kBase;
    }
    for (; carry != 0; carry /= kBase)
        m_limbs.push_back(static_cast<std::uint32_t>(carry % kBase));
    // A zero factor leaves limbs that are all zero; clearing them restores the empty form of zero.
    if (factor == 0)
        m_limbs.clear();
    return *this;
}

BigUnsigned& BigUnsigned::multiplyByPower(std::uint32_t base, std::uint64_t exponent)
{
    // The largest power of the base below 2^32 at a time keeps the passes few.
    std::uint32_t chunk = base;
    std::uint64_t perChunk = 1;
    // For base 5 this gives chunk = 5^13 = 1220703125 with perChunk 13, since 5^14 exceeds 2^32 −
    // 1. Base 10 gives 10^9 and 9, and base 2 gives 2^31 and 31. A base of 0 or 1 skips the loop
    // and multiplies once per exponent step.
    while (base > 1 && static_cast<std::uint64_t>(chunk) * base <= 0xFFFF'FFFFu) {
        chunk *= base;
        ++perChunk;
    }
    for (; exponent >= perChunk; exponent -= perChunk)
        multiply(chunk);
    for (; exponent > 0; --exponent)
        multiply(base);
    return *this;
}

BigUnsigned operator*(const BigUnsigned& a, const BigUnsigned& b)
{
    BigUnsigned out;
    if (a.isZero() || b.isZero())
        return out;
    // A product never needs more limbs than its two factors together.
    out.m_limbs.assign(a.m_limbs.size() + b.m_limbs.size(), 0);
    for (std::size_t i = 0; i < a.m_limbs.size(); ++i) {
        std::uint64_t carry = 0;
        for (std::size_t j = 0; j < b.m_limbs.size(); ++j) {
            // Below 10^18 + 2 × 10^9: no overflow.
            const std::uint64_t sum =
                static_cast<std::uint64_t>(a.m_limbs[i]) * b.m_limbs[j] + out.m_limbs[i + j] + carry;
            out.m_limbs[i + j] = static_cast<std::uint32_t>(sum % BigUnsigned::kBase);
            carry = sum / BigUnsigned::kBase;
        }
        // Row i writes positions i to i + size(b) − 1, so this top position is still untouched and
        // takes the row's final carry.
        out.m_limbs[i + b.m_limbs.size()] = static_cast<std::uint32_t>(carry);
    }
    // The top limb can come out zero; for example, 2 × 3 gives the limbs 6 and 0.
    while (!out.m_limbs.empty() && out.m_limbs.back() == 0)
        out.m_limbs.pop_back();
    return out;
}

std::string BigUnsigned::digits() const
{
    if (m_limbs.empty())
        return "0";
    // Nine digits a limb, written from the right; the top limb's leading zeros go.
    std::string out(9 * m_limbs.size(), '0');
    // Writes backward from the end, so the lowest limb fills the last nine characters, zeros
    // included.
    auto at = out.end();
    for (std::uint32_t limb : m_limbs)
        for (int i = 0; i < 9; ++i, limb /= 10)
            *--at = static_cast<char>('0' + limb % 10);
    // The trimmed top limb is nonzero, so a nonzero digit is always found here.
    out.erase(0, out.find_first_not_of('0'));
    return out;
}

std::strong_ordering operator<=>(const BigUnsigned& a, const BigUnsigned& b)
{
    // Because no limb on top is zero, the number with more limbs is always the larger one.
    if (a.m_limbs.size() != b.m_limbs.size())
        return a.m_limbs.size() <=> b.m_limbs.size();
    // From the top limb down; written out because the WebAssembly build's
    // standard library has no lexicographical_compare_three_way.
    for (auto i = a.m_limbs.size(); i-- > 0;)
        if (a.m_limbs[i] != b.m_limbs[i])
            return a.m_limbs[i] <=> b.m_limbs[i];
    return std::strong_ordering::equal;
}

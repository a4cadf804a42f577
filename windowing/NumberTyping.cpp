/*
 * Gathers digits into one number and resets itself when handing it over.
 */
#include "windowing/NumberTyping.h"

#include <cassert>

namespace {

constexpr int kMostDigits = 2;

} // namespace

std::optional<int> NumberTyping::Digit(int digit)
{
    assert(digit >= 0 && digit <= 9 && "a digit is 0..9");
    // 4 then 2 gives 10 * 4 + 2 = 42; 0 then 7 gives 7.
    m_value = 10 * m_value + digit;
    ++m_digits;
    if (m_digits < kMostDigits)
        return std::nullopt;
    return Finish();
}

std::optional<int> NumberTyping::Finish()
{
    if (m_digits == 0)
        return std::nullopt;
    const int number = m_value;
    m_value = 0;
    m_digits = 0;
    return number;
}

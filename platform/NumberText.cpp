/*
 * Reads a saturating 32-bit integer from the front of a text and writes hundredths as a version
 * text, both without locale-dependent calls.
 */
#include "platform/NumberText.h"

#include <cstdint>
#include <limits>

namespace platform {

std::optional<std::int32_t> ParseLeadingInt32(std::string_view text) {
    std::size_t i = 0;
    // The blanks of the C locale, whatever locale the desktop set.
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r'))) ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    const std::size_t firstDigit = i;
    // One past the magnitude of INT32_MIN is enough to know that it saturates.
    constexpr std::int64_t kCap = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 2;
    std::int64_t magnitude = 0;
    // Digits past the cap are still consumed but no longer added, so the magnitude stays below
    // 21474836490 and cannot overflow 64 bits, however long the text.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        if (magnitude < kCap) magnitude = magnitude * 10 + (text[i] - '0');
    if (i == firstDigit) return std::nullopt;
    const std::int64_t value = negative ? -magnitude : magnitude;
    // "-2147483649" stops exactly at the cap, 2147483649, and is clamped here to -2147483648.
    if (value > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (value < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(value);
}

std::string FormatVersionText(std::uint32_t hundredths) {
    const std::uint32_t fraction = hundredths % 100;
    std::string text = "V";
    text += std::to_string(hundredths / 100);
    text += '.';
    // Two separate digits keep the leading zero: 105 leaves fraction 5 and gives "V1.05".
    text += static_cast<char>('0' + fraction / 10);
    text += static_cast<char>('0' + fraction % 10);
    return text;
}

}  // namespace platform

// Decimal numbers at the start of a text, defined for any text.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace platform {

// The number at the start of `text`, read as the C library's strtol reads it:
// blanks, one optional sign, then digits up to the first non-digit. Saturates
// at the 32-bit limits instead of overflowing. Empty when no digit follows.
std::optional<std::int32_t> ParseLeadingInt32(std::string_view text);

// "V" and `hundredths` as a number with a point and two decimals: "V1.11" for
// 111. Built from the integer, so the desktop's locale never turns the point
// into a comma.
std::string FormatVersionText(std::uint32_t hundredths);

}  // namespace platform

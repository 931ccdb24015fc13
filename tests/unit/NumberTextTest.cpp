/*
 * Tables of inputs and expected results pin down two conversions: reading a 32-bit integer from
 * the front of a text, and printing a number of hundredths as a version. Each test walks its table
 * and puts the input into the failure message, so a failing row names itself.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <optional>
#include <string_view>
#include <utility>

#include "platform/NumberText.h"

namespace {

struct Case {
    std::string_view text;
    std::optional<std::int32_t> expected;
};

TEST(ParseLeadingInt32, ReadsThePrefixAndSaturates) {
    // A digit must follow the optional sign directly, or the result is empty rather than 0. Zeros
    // in front do not count towards overflow.
    const Case cases[] = {
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"   ", std::nullopt},
        {"-", std::nullopt},
        {"+ 5", std::nullopt},
        {"--5", std::nullopt},
        {"0", 0},
        {"800", 800},
        {" 800", 800},
        {"\t\n800", 800},
        {"12abc", 12},
        {"12 34", 12},
        {"+7", 7},
        {"-5", -5},
        {"2147483647", 2147483647},
        {"2147483648", 2147483647},
        {"4294967295", 2147483647},
        {"4294967346", 2147483647},  // a cast of strtol's long would give 50
        {"99999999999", 2147483647},
        {"99999999999999999999999", 2147483647},
        {"-2147483648", INT32_MIN},
        {"-2147483649", INT32_MIN},
        {"-99999999999999999999999", INT32_MIN},
        {"0000000000000000000042", 42},
    };
    for (const Case& c : cases)
        EXPECT_EQ(platform::ParseLeadingInt32(c.text), c.expected) << '"' << c.text << '"';
}

TEST(FormatVersionText, PointAndTwoDecimals) {
    // The whole part has no fixed width: 123456 splits into 1234 and 56.
    const std::pair<std::uint32_t, std::string_view> cases[] = {
        {0, "V0.00"}, {5, "V0.05"}, {50, "V0.50"}, {111, "V1.11"}, {9999, "V99.99"},
        {123456, "V1234.56"},
    };
    for (const auto& [hundredths, text] : cases)
        EXPECT_EQ(platform::FormatVersionText(hundredths), text) << hundredths;
}

}  // namespace

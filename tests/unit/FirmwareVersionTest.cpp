#include <gtest/gtest.h>

#include <clocale>
#include <string>

#include "device/DeviceCommands.h"
#include "platform/NumberText.h"

namespace {

struct Case {
    std::uint16_t version;
    const char* text;
};

const Case kCases[] = {
    {0x0111, "V1.11"}, {0x0205, "V2.05"}, {0x1203, "V12.03"}, {0x0000, "V0.00"},
    {0x01A0, "V0.01"},  // a group above 9 ends the decimal reading
    {0x00A5, "V0.00"}, {0xFFFF, "V0.00"}, {0x9999, "V99.99"}, {0x0001, "V0.01"},
    {0x1000, "V10.00"}, {0x0010, "V0.10"}, {0x0100, "V1.00"},
};

TEST(FirmwareVersion, HexDigitsReadAsDecimalHundredths) {
    for (const Case& c : kCases) EXPECT_EQ(FormatFirmwareVersion(c.version), c.text) << c.version;
}

TEST(FirmwareVersion, NumberIsLowByteFirst) {
    FirmwareVersionReply reply;
    reply.bytes[1] = 0x11;
    reply.bytes[2] = 0x01;
    EXPECT_EQ(FormatFirmwareVersion(reply.Version()), "V1.11");
}

// A desktop whose locale writes decimals with a comma (QApplication hands the
// environment's locale to the C library) still sees a point.
TEST(FirmwareVersion, CommaLocaleKeepsThePoint) {
    const std::string saved = std::setlocale(LC_ALL, nullptr);
    ASSERT_NE(std::setlocale(LC_ALL, "de_DE.UTF-8"), nullptr)
        << "the locale de_DE.UTF-8 is missing; scripts/install-deps.sh generates it";
    const std::string decimalPoint = std::localeconv()->decimal_point;
    for (const Case& c : kCases) EXPECT_EQ(FormatFirmwareVersion(c.version), c.text) << c.version;
    EXPECT_EQ(platform::FormatVersionText(111), "V1.11");
    std::setlocale(LC_ALL, saved.c_str());
    // Proof that the locale was one that would have shown the fault.
    EXPECT_EQ(decimalPoint, ",");
}

}  // namespace

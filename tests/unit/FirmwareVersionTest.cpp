#include <gtest/gtest.h>

#include "device/DeviceCommands.h"

namespace {

struct Case {
    std::uint16_t version;
    const char* text;
};

TEST(FirmwareVersion, HexDigitsReadAsDecimalHundredths) {
    const Case cases[] = {
        {0x0111, "V1.11"}, {0x0205, "V2.05"}, {0x1203, "V12.03"}, {0x0000, "V0.00"},
        {0x01A0, "V0.01"},  // a group above 9 ends the decimal reading
        {0x00A5, "V0.00"}, {0xFFFF, "V0.00"}, {0x9999, "V99.99"}, {0x0001, "V0.01"},
        {0x1000, "V10.00"},
    };
    for (const Case& c : cases) EXPECT_EQ(FormatFirmwareVersion(c.version), c.text) << c.version;
}

TEST(FirmwareVersion, NumberIsLowByteFirst) {
    FirmwareVersionReply reply;
    reply.bytes[1] = 0x11;
    reply.bytes[2] = 0x01;
    EXPECT_EQ(FormatFirmwareVersion(reply.Version()), "V1.11");
}

}  // namespace

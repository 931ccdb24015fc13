/*
 * Checks that IsMouseDevicePath recognises the mouse from the HID device name inside a sysfs path.
 * Each case builds a path with the vendor and product IDs in the right or a misleading place, and
 * the match must hold only when both stand in their own fields of a well-formed name.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <string>

#include "device/DeviceLink.h"
#include "device/DeviceMonitor.h"

namespace {

// A hidraw node's sysfs path under a HID device named bus:vendor:product.sequence.
std::string NodePath(const char* format, unsigned bus, unsigned vendor, unsigned product,
                     unsigned sequence) {
    // snprintf cuts off at the buffer size; the longest names built here, with a five-digit
    // sequence, fit easily.
    char name[64];
    std::snprintf(name, sizeof name, format, bus, vendor, product, sequence);
    return std::string("/sys/devices/pci0000:00/0000:00:14.0/usb1/1-2/1-2:1.1/") + name +
           "/hidraw/hidraw3";
}

std::string Hex4(unsigned n) {
    char text[8];
    std::snprintf(text, sizeof text, "%04X", n);
    return text;
}

TEST(DeviceMatchTest, MatchesVendorAndProductTogetherInTheHidDeviceName) {
    const unsigned v = kVendorId, p = kProductId;
    struct Case {
        const char* name;
        std::string path;
        bool mouse;
    };
    // The formats ending in %.0u leave a field out: a zero printed with precision 0 gives no
    // characters, yet still uses up the fourth argument. In "no bus" the arguments therefore
    // shift, and v lands in the parameter called bus.
    const Case cases[] = {
        {"the mouse", NodePath("%04X:%04X:%04X.%04X", 3, v, p, 5), true},
        {"the mouse over Bluetooth", NodePath("%04X:%04X:%04X.%04X", 5, v, p, 0x12), true},
        {"lower-case digits", NodePath("%04x:%04x:%04x.%04x", 3, v, p, 0xAB), true},
        {"past 0xFFFF devices", NodePath("%04X:%04X:%04X.%05X", 3, v, p, 0x10001), true},
        // Another product of the vendor whose sequence number spells the product ID.
        {"product digits in the sequence", NodePath("%04X:%04X:%04X.%04X", 3, v, 0x1234, p), false},
        {"product digits in the bus", NodePath("%04X:%04X:%04X.%04X", p, v, 0x1234, 1), false},
        {"another vendor", NodePath("%04X:%04X:%04X.%04X", 3, v ^ 1, p, 1), false},
        {"IDs swapped", NodePath("%04X:%04X:%04X.%04X", 3, p, v, 1), false},
        {"no bus", NodePath("%04X:%04X.%04X%.0u", v, p, 1, 0), false},
        {"junk after the sequence", NodePath("%04X:%04X:%04X.%04Xx", 3, v, p, 1), false},
        {"no sequence", NodePath("%04X:%04X:%04X%.0u", 3, v, p, 0), false},
        {"the pair outside a HID device name",
         "/sys/devices/" + Hex4(v) + ":" + Hex4(p) + "/0003:" + Hex4(v) + ":1234.0001/hidraw/hidraw0",
         false},
        {"empty", "", false},
    };
    for (const Case& c : cases) EXPECT_EQ(IsMouseDevicePath(c.path), c.mouse) << c.name << ": " << c.path;
}

}  // namespace

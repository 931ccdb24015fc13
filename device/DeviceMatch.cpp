#include <cctype>

#include "device/DeviceLink.h"
#include "device/DeviceMonitor.h"

namespace {

// Parses `count` hex digits of `text` at `pos`; false when any is not one.
bool HexAt(std::string_view text, std::size_t pos, std::size_t count, unsigned& value) {
    if (pos + count > text.size()) return false;
    value = 0;
    for (std::size_t i = pos; i < pos + count; ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if (!std::isxdigit(c)) return false;
        value = value * 16 + unsigned(std::isdigit(c) ? c - '0' : std::toupper(c) - 'A' + 10);
    }
    return true;
}

// True when `name` is a HID device name BBBB:VVVV:PPPP.NNNN of the mouse.
bool IsMouseHidName(std::string_view name) {
    unsigned bus = 0, vendor = 0, product = 0, sequence = 0;
    if (name.size() < 19 || name[4] != ':' || name[9] != ':' || name[14] != '.') return false;
    if (!HexAt(name, 0, 4, bus) || !HexAt(name, 5, 4, vendor) || !HexAt(name, 10, 4, product))
        return false;
    const std::size_t sequenceDigits = name.size() - 15;  // 4, more past 0xFFFF devices
    if (sequenceDigits > 8 || !HexAt(name, 15, sequenceDigits, sequence)) return false;
    return vendor == kVendorId && product == kProductId;
}

}  // namespace

bool IsMouseDevicePath(std::string_view path) {
    std::size_t start = 0;
    while (start <= path.size()) {
        std::size_t end = path.find('/', start);
        if (end == std::string_view::npos) end = path.size();
        if (IsMouseHidName(path.substr(start, end - start))) return true;
        start = end + 1;
    }
    return false;
}

#include "device/DeviceCommands.h"

#include <algorithm>

#include "config/MouseConfig.h"
#include "device/DeviceLink.h"
#include "device/MouseLock.h"
#include "platform/NumberText.h"
#include "platform/Pause.h"

namespace {

constexpr unsigned kVersionPauseMs = 50;
constexpr unsigned kReadConfigPauseMs = 80;
constexpr unsigned kResetPauseMs = 200;

// A zero-filled report with its ID in byte 0 and `command` in byte 1; with
// command 0 it is the request buffer of a fetch.
template <std::size_t Size>
std::array<std::uint8_t, Size> Report(std::uint8_t id, std::uint8_t command = 0) {
    std::array<std::uint8_t, Size> report{};
    report[0] = id;
    report[1] = command;
    return report;
}

auto CommandReport() { return Report<kCommandReportSize>(kCommandReportId); }

bool SendCommand(std::uint8_t command) {
    auto request = Report<kCommandReportSize>(kCommandReportId, command);
    return SetFeatureReport(request.data(), request.size());
}

}  // namespace

std::uint8_t ReadFirmwareVersion(FirmwareVersionReply& reply) {
    CCriticalSectionAutoLock guard(deviceLock);
    const MouseLockGuard mouse;  // no other program's transaction in between
    const bool sent = SendCommand(kCmdReadFirmwareVersion);
    Pause(kVersionPauseMs);
    if (!sent) return kResultNotSent;
    auto answer = CommandReport();
    if (!GetFeatureReport(answer.data(), answer.size()) || answer[1] != kStatusDone)
        return kResultNoDoneReply;
    std::copy_n(answer.begin() + kReportDataOffset, reply.bytes.size(), reply.bytes.begin());
    return kResultOk;
}

std::uint8_t ReadConfig() {
    CCriticalSectionAutoLock guard(deviceLock);
    const MouseLockGuard mouse;  // no other program's transaction in between
    const bool sent = SendCommand(kCmdReadConfig);
    Pause(kReadConfigPauseMs);
    if (!sent) return kResultNotSent;
    auto answer = Report<kConfigReportSize>(kConfigReportId);
    if (!GetFeatureReport(answer.data(), answer.size()) || answer[1] != kStatusDone)
        return kResultNotSent;
    std::copy_n(answer.begin() + kReportDataOffset, rawConfigBlock.size(), rawConfigBlock.begin());
    ParseConfigBlock(rawConfigBlock, workingConfig);
    return kResultOk;
}

std::uint8_t WriteConfig(std::uint16_t pauseMs) {
    CCriticalSectionAutoLock guard(deviceLock);
    const MouseLockGuard mouse;  // no other program's transaction in between
    ConfigBlock block{};
    SerializeConfigBlock(workingConfig, block);
    auto request = Report<kConfigReportSize>(kConfigReportId, kCmdWriteConfig);
    std::copy(block.begin(), block.end(), request.begin() + kReportDataOffset);
    const bool sent = SetFeatureReport(request.data(), request.size());
    Pause(pauseMs);
    if (!sent) return kResultNotSent;
    // One plain read: the caller's pause alone gives the mouse its time.
    if (deviceHandle == nullptr) return 0;
    auto answer = CommandReport();
    if (hid_io::Get(deviceHandle, answer.data(), answer.size()) != hid_io::Outcome::Ok) return 0;
    return answer[1];
}

std::uint8_t ResetToFactoryDefaults() {
    CCriticalSectionAutoLock guard(deviceLock);
    const MouseLockGuard mouse;  // no other program's transaction in between
    if (!SendCommand(kCmdFactoryReset)) return kResultNotSent;
    Pause(kResetPauseMs);
    auto answer = CommandReport();
    if (!GetFeatureReport(answer.data(), answer.size()) || answer[1] != kStatusDone)
        return kResultNoDoneReply;
    return kResultOk;
}

std::string FormatFirmwareVersion(std::uint16_t version) {
    // The hexadecimal digits of the number, without leading zeros, read as a
    // decimal number up to the first digit above 9. At most four digits, so the
    // value never passes 9999 and needs no reduction modulo 65536.
    std::uint32_t decimal = 0;
    bool leadingZero = true;
    for (int shift = 12; shift >= 0; shift -= 4) {
        const std::uint32_t digit = (version >> shift) & 0xFu;
        if (leadingZero && digit == 0 && shift > 0) continue;
        leadingZero = false;
        if (digit > 9) break;
        decimal = decimal * 10 + digit;
    }
    // From the integer, never through printf: the desktop's locale must not
    // turn the point into a comma.
    return platform::FormatVersionText(decimal);
}

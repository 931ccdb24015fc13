// The four transactions with the mouse. Each holds deviceLock and the mouse's
// lock across processes from its first send to its last read, pauses included.
#pragma once

#include <array>
#include <cstdint>
#include <string>

// Result codes of the commands. Callers treat everything but kResultOk as failure.
inline constexpr std::uint8_t kResultOk = 1;
inline constexpr std::uint8_t kResultNotSent = 2;
inline constexpr std::uint8_t kResultNoDoneReply = 255;

// Report 0xA1: command request and status reply.
inline constexpr std::uint8_t kCommandReportId = 0xA1;
inline constexpr std::size_t kCommandReportSize = 64;
// Report 0xA0: configuration write and configuration reply.
inline constexpr std::uint8_t kConfigReportId = 0xA0;
inline constexpr std::size_t kConfigReportSize = 1041;
inline constexpr std::size_t kReportDataOffset = 16;

inline constexpr std::uint8_t kCmdReadFirmwareVersion = 0x02;
inline constexpr std::uint8_t kCmdWriteConfig = 0x11;
inline constexpr std::uint8_t kCmdReadConfig = 0x12;
inline constexpr std::uint8_t kCmdFactoryReset = 0x13;

// Bytes 16..29 of a firmware-version reply, unchanged. Bytes 1 and 2 hold the
// version number, low byte first.
struct FirmwareVersionReply {
    std::array<std::uint8_t, 14> bytes{};
    std::uint16_t Version() const {
        return static_cast<std::uint16_t>(bytes[1] + 256u * bytes[2]);
    }
};

// Returns 1 with `reply` filled, 2 when the request was not sent, 255 without a done reply.
std::uint8_t ReadFirmwareVersion(FirmwareVersionReply& reply);

// Returns 1 when the block was read into rawConfigBlock and decoded into
// workingConfig (appliedConfig untouched), 2 otherwise.
std::uint8_t ReadConfig();

// Encodes workingConfig and sends it, pauses `pauseMs`, then reads the status
// once. Returns 2 when not sent, else the status byte (1 = done), or 0 when no
// status could be read.
std::uint8_t WriteConfig(std::uint16_t pauseMs);

// Asks the mouse to return to factory settings. Returns 1 when the mouse
// answered done, 2 when the request was not sent, 255 without a done reply:
// whether a mouse that never said done has reset is not known.
std::uint8_t ResetToFactoryDefaults();

// "V1.11" for 0x0111: hex digits read as decimal, last two are hundredths.
std::string FormatFirmwareVersion(std::uint16_t version);

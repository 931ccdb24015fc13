// The mouse's settings record and the 1024-byte block it travels in.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

struct CpiStage {
    std::uint8_t xySeparate;  // 1 when X and Y differ
    std::uint16_t x;
    std::uint16_t y;
    bool operator==(const CpiStage&) const = default;
};

struct ButtonEntry {
    std::uint8_t actionType;
    std::uint8_t actionCode;
    std::uint16_t actionParam1;
    std::uint16_t actionParam2;
    std::uint8_t multiclickFilter;
    bool operator==(const ButtonEntry&) const = default;
};

// Fields in declaration order; the block order differs (see the byte map in
// MouseConfig.cpp). Every value is carried as it comes: nothing is clamped here.
struct MouseConfig {
    std::uint8_t blockByte0;
    std::uint8_t pollingRate;
    std::uint8_t slamclickFilter;
    std::uint8_t blockByte13;
    std::uint8_t cpiStageCount;
    std::uint8_t blockByte7;
    std::array<CpiStage, 4> cpiStages;
    std::uint8_t blockByte8;
    std::uint8_t liftOffDistance;
    std::uint8_t angleSnapping;
    std::uint8_t rippleControl;
    std::uint8_t motionSync;
    std::uint8_t glassMode;
    std::array<ButtonEntry, 8> buttons;
    std::array<std::uint8_t, 20> blockBytes15to34;

    bool operator==(const MouseConfig&) const = default;
};

inline constexpr std::size_t kConfigBlockSize = 1024;
// Bytes 0..111 carry fields; the rest of the block is never carried.
inline constexpr std::size_t kCarriedBlockBytes = 112;

using ConfigBlock = std::array<std::uint8_t, kConfigBlockSize>;

// Lift-off distance code of the 0.7 mm setting.
inline constexpr std::uint8_t kLiftOff07mm = 0xA7;

// Writes the defaults into every field but blockBytes15to34, which keeps its content.
void SetDefaultConfig(MouseConfig& config);

// Decodes every carried byte of `block` (at least kCarriedBlockBytes long) into `config`.
// Returns false, leaving `config` untouched, when the block is too short.
bool ParseConfigBlock(std::span<const std::uint8_t> block, MouseConfig& config);

// Encodes every field into its bytes of `block` (at least kCarriedBlockBytes long,
// zero-filled by the caller) and writes nothing else. Returns false when too short.
bool SerializeConfigBlock(const MouseConfig& config, std::span<std::uint8_t> block);

// appliedConfig = workingConfig, every field.
void CopyWorkingToApplied();

// Process-wide records. Zero-filled until the main window loads the defaults.
extern MouseConfig workingConfig;  // what the pages show and edit
extern MouseConfig appliedConfig;  // what the mouse was last given or read from
extern ConfigBlock rawConfigBlock;  // the block of the last successful read

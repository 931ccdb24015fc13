/*
 * Translates between the mouse's settings block and the MouseConfig record, and owns the
 * process-wide copies of both. One byte map serves the two directions, so parsing a block and
 * serializing the result gives back the bytes that have a field. ReadConfig fills the raw block
 * and the working record from the mouse, and WriteConfig sends the working record; the applied
 * record changes here only through the explicit copy at the end.
 */
#include "config/MouseConfig.h"

MouseConfig workingConfig{};
MouseConfig appliedConfig{};
ConfigBlock rawConfigBlock{};

namespace {

// Byte map of the block. 16-bit values are stored low byte first.
constexpr std::size_t kBlockByte0 = 0;
// Bytes 1 to 4 have no field: parsing skips them and serializing leaves them as the caller set
// them, which is zero in WriteConfig.
constexpr std::size_t kPollingRate = 5;
constexpr std::size_t kSlamclickFilter = 6;
constexpr std::size_t kBlockByte7 = 7;
constexpr std::size_t kBlockByte8 = 8;
constexpr std::size_t kLiftOffDistance = 9;
constexpr std::size_t kAngleSnapping = 10;
constexpr std::size_t kRippleControl = 11;
constexpr std::size_t kMotionSync = 12;
constexpr std::size_t kBlockByte13 = 13;
constexpr std::size_t kCpiStageCount = 14;
constexpr std::size_t kBlockBytes15to34 = 15;
// The regions adjoin: 15 + 20 = 35 starts the stages, and 35 + 4 * 5 = 55 starts the buttons.
constexpr std::size_t kStages = 35;  // 4 stages of 5 bytes
constexpr std::size_t kStageSize = 5;
constexpr std::size_t kButtons = 55;  // 8 entries of 7 bytes
constexpr std::size_t kButtonSize = 7;
// The buttons end at 55 + 8 * 7 = 111, so this is the last carried byte and the block must have at
// least 112.
constexpr std::size_t kGlassMode = 111;

std::uint16_t Read16(std::span<const std::uint8_t> b, std::size_t at) {
    // Bytes 0x90 0x01 give 144 + 256 * 1 = 400. Assembling by arithmetic makes the result the same
    // on any host byte order.
    return static_cast<std::uint16_t>(b[at] + 256u * b[at + 1]);
}

void Write16(std::span<std::uint8_t> b, std::size_t at, std::uint16_t v) {
    b[at] = static_cast<std::uint8_t>(v & 0xFF);
    b[at + 1] = static_cast<std::uint8_t>(v >> 8);
}

}  // namespace

void SetDefaultConfig(MouseConfig& c) {
    c.blockByte0 = 0;
    c.pollingRate = 1;
    c.slamclickFilter = 1;
    c.blockByte13 = 2;
    c.cpiStageCount = 4;
    c.blockByte7 = 0;
    // Each stage is xySeparate, x, y; with the flag at 0 both axes hold the same value.
    c.cpiStages = {{{0, 400, 400}, {0, 800, 800}, {0, 1600, 1600}, {0, 3200, 3200}}};
    c.blockByte8 = 0;
    c.liftOffDistance = 1;
    c.angleSnapping = 0;
    c.rippleControl = 0;
    c.motionSync = 0;
    c.glassMode = 0;
    // The position in this array is the button's place in the block, so reordering the entries
    // would reassign the buttons.
    c.buttons = {{
        {0, 1, 0, 0, 8},     // left
        {0, 2, 0, 0, 8},     // right
        {0, 4, 0, 0, 8},     // middle
        {0, 16, 0, 0, 8},    // forward
        {0, 8, 0, 0, 8},     // back
        {9, 241, 0, 0, 8},   // CPI button
        {1, 1, 0, 0, 8},     // wheel up
        {1, 255, 0, 0, 8},   // wheel down
    }};
    // blockBytes15to34 keeps what the mouse sent.
}

bool ParseConfigBlock(std::span<const std::uint8_t> b, MouseConfig& c) {
    // Checked before the first assignment, so a short block cannot leave a half-decoded record.
    if (b.size() < kCarriedBlockBytes) return false;
    c.blockByte0 = b[kBlockByte0];
    c.pollingRate = b[kPollingRate];
    c.slamclickFilter = b[kSlamclickFilter];
    c.blockByte7 = b[kBlockByte7];
    c.blockByte8 = b[kBlockByte8];
    c.liftOffDistance = b[kLiftOffDistance];
    c.angleSnapping = b[kAngleSnapping];
    c.rippleControl = b[kRippleControl];
    c.motionSync = b[kMotionSync];
    c.blockByte13 = b[kBlockByte13];
    c.cpiStageCount = b[kCpiStageCount];
    for (std::size_t i = 0; i < c.blockBytes15to34.size(); ++i)
        c.blockBytes15to34[i] = b[kBlockBytes15to34 + i];
    for (std::size_t i = 0; i < c.cpiStages.size(); ++i) {
        // Stage 2 starts at 35 + 5 * 2 = 45, with x in bytes 46 and 47 and y in 48 and 49.
        const std::size_t at = kStages + kStageSize * i;
        c.cpiStages[i] = {b[at], Read16(b, at + 1), Read16(b, at + 3)};
    }
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        // The last button, 7, starts at 55 + 7 * 7 = 104 and ends at 110, just before the glass
        // mode byte.
        const std::size_t at = kButtons + kButtonSize * i;
        c.buttons[i] = {b[at], b[at + 1], Read16(b, at + 2), Read16(b, at + 4), b[at + 6]};
    }
    c.glassMode = b[kGlassMode];
    return true;
}

// Mirrors ParseConfigBlock field by field; a field added to one must be added to the other, or a
// read followed by a write loses it.
bool SerializeConfigBlock(const MouseConfig& c, std::span<std::uint8_t> b) {
    if (b.size() < kCarriedBlockBytes) return false;
    b[kBlockByte0] = c.blockByte0;
    b[kPollingRate] = c.pollingRate;
    b[kSlamclickFilter] = c.slamclickFilter;
    b[kBlockByte7] = c.blockByte7;
    b[kBlockByte8] = c.blockByte8;
    b[kLiftOffDistance] = c.liftOffDistance;
    b[kAngleSnapping] = c.angleSnapping;
    b[kRippleControl] = c.rippleControl;
    b[kMotionSync] = c.motionSync;
    b[kBlockByte13] = c.blockByte13;
    b[kCpiStageCount] = c.cpiStageCount;
    for (std::size_t i = 0; i < c.blockBytes15to34.size(); ++i)
        b[kBlockBytes15to34 + i] = c.blockBytes15to34[i];
    for (std::size_t i = 0; i < c.cpiStages.size(); ++i) {
        const std::size_t at = kStages + kStageSize * i;
        b[at] = c.cpiStages[i].xySeparate;
        Write16(b, at + 1, c.cpiStages[i].x);
        Write16(b, at + 3, c.cpiStages[i].y);
    }
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        const std::size_t at = kButtons + kButtonSize * i;
        const ButtonEntry& e = c.buttons[i];
        b[at] = e.actionType;
        b[at + 1] = e.actionCode;
        Write16(b, at + 2, e.actionParam1);
        Write16(b, at + 4, e.actionParam2);
        b[at + 6] = e.multiclickFilter;
    }
    b[kGlassMode] = c.glassMode;
    return true;
}

// ReadConfig and WriteConfig leave appliedConfig alone, so a caller decides when the working
// values count as applied.
void CopyWorkingToApplied() { appliedConfig = workingConfig; }

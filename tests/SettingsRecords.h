// Random records as the window can leave them, for the settings-file tests
// and the command line's: every shown byte takes a value a page stores.
#pragma once

#include <array>
#include <cstdint>
#include <random>

#include "config/MouseConfig.h"
#include "rules/ButtonModel.h"

namespace settings_test {

inline ButtonAction RandomAction(std::mt19937& rng, bool fixedCpiRow) {
    static constexpr std::array<int, 17> kChoices{
        command::kLeftClick, command::kRightClick, command::kMiddleClick, command::kForward,
        command::kBack,      command::kScrollUp,   command::kScrollDown,  command::kPlayPause,
        command::kNext,      command::kPrevious,   command::kMute,        command::kVolumeUp,
        command::kVolumeDown, command::kBrowser,   command::kExplorer,    command::kCpiLoop,
        command::kDisable};
    const auto pick = [&rng](unsigned n) { return unsigned(rng() % n); };
    switch (pick(fixedCpiRow ? 3 : 2)) {
    case 0: return *EncodeChoice(kChoices[pick(kChoices.size())]);
    case 1: {
        // A captured key: the usage of a key position, with any modifiers.
        std::uint16_t usage = 0;
        while (usage == 0) usage = UsageOfKeyPosition(std::uint16_t(1 + pick(200)));
        ButtonAction a = EncodeKeyboardKey(UsageToKey(usage), std::uint8_t(pick(16)));
        a.actionParam1 = usage;  // the capture stores the position's usage
        const std::uint8_t own = usage >= 0xE0 && usage <= 0xE7
                                     ? std::array<std::uint8_t, 4>{kModCtrl, kModShift, kModAlt,
                                                                   kModWin}[(usage - 0xE0) % 4]
                                     : 0;
        a.actionCode = std::uint8_t(a.actionCode | own);
        return a;
    }
    default: return EncodeFixedCpi(50 * (1 + pick(600)), 50 * (1 + pick(600)));
    }
}

// A record the pages could have written, with random bytes where no page looks.
inline MouseConfig RandomValidConfig(std::mt19937& rng) {
    const auto pick = [&rng](unsigned n) { return unsigned(rng() % n); };
    const auto byte = [&rng] { return std::uint8_t(rng()); };
    MouseConfig c{};
    c.blockByte0 = byte();
    c.blockByte7 = byte();
    c.blockByte8 = byte();
    c.blockByte13 = byte();
    for (auto& b : c.blockBytes15to34) b = byte();
    c.pollingRate = std::array<std::uint8_t, 4>{1, 2, 4, 8}[pick(4)];
    c.slamclickFilter = std::uint8_t(pick(2));
    c.cpiStageCount = std::uint8_t(1 + pick(4));
    for (CpiStage& s : c.cpiStages) {
        s.x = std::uint16_t(50 * (1 + pick(600)));
        s.y = pick(2) ? s.x : std::uint16_t(50 * (1 + pick(600)));
        s.xySeparate = s.x != s.y;
    }
    c.liftOffDistance = std::array<std::uint8_t, 3>{kLiftOff07mm, 1, 2}[pick(3)];
    c.angleSnapping = std::uint8_t(pick(2));
    c.rippleControl = std::uint8_t(pick(2));
    c.motionSync = std::uint8_t(pick(2));
    c.glassMode = std::uint8_t(pick(2));
    // Ticking Glass Mode takes "0.7mm" off the list; APPLY then stores 1 mm.
    if (c.glassMode == 1 && c.liftOffDistance == kLiftOff07mm) c.liftOffDistance = pick(2) ? 1 : 2;
    for (std::size_t i = 0; i < c.buttons.size(); ++i) {
        ButtonEntry& e = c.buttons[i];
        StoreAction(e, RandomAction(rng, i <= 4));
        e.multiclickFilter = std::uint8_t(pick(26));
        if (i <= 1 && pick(3) == 0) e.multiclickFilter = pick(2) ? 240 : 241;
        if (i >= 5) e.multiclickFilter = byte();  // no row for these
    }
    c.buttons[5] = {byte(), byte(), std::uint16_t(rng()), std::uint16_t(rng()), byte()};
    // Right-handed, the left button clicks: no row edits it, and leaving
    // left-handed mode makes it LEFT CLICK again.
    if (!IsLeftHanded(c)) StoreAction(c.buttons[0], *EncodeChoice(command::kLeftClick));
    return c;
}

// `shownFrom` where the pages show something, `hiddenFrom` everywhere else.
inline MouseConfig WithHiddenBytesOf(MouseConfig shownFrom, const MouseConfig& hiddenFrom) {
    MouseConfig& c = shownFrom;
    c.blockByte0 = hiddenFrom.blockByte0;
    c.blockByte7 = hiddenFrom.blockByte7;
    c.blockByte8 = hiddenFrom.blockByte8;
    c.blockByte13 = hiddenFrom.blockByte13;
    c.blockBytes15to34 = hiddenFrom.blockBytes15to34;
    c.buttons[5] = hiddenFrom.buttons[5];
    for (std::size_t i = 5; i < 8; ++i) c.buttons[i].multiclickFilter = hiddenFrom.buttons[i].multiclickFilter;
    // Under Glass Mode no page shows the polling rate.
    if (hiddenFrom.glassMode == 1) c.pollingRate = hiddenFrom.pollingRate;
    // The left button's action is not hidden: right-handed it is LEFT CLICK,
    // which a file that leaves left-handed mode writes as the box does.
    return c;
}

}  // namespace settings_test

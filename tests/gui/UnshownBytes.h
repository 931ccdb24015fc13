// The bytes of the mouse's block that no page shows: byte 0, 7, 8, 13 and
// 15-34, the left button's action and the whole CPI button entry. Each holds
// its own value, unlike any default, so that a collect or an APPLY that
// resets one to its default or to zero is seen. Used against the virtual
// mouse and against the emulated one.
#pragma once

#include <QCheckBox>
#include <QMenu>
#include <QPushButton>
#include <QTabBar>
#include <QtTest>
#include <cstdint>
#include <vector>

#include "MenuKeys.h"
#include "app/CUpdaterDlg.h"
#include "config/MouseConfig.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "rules/ButtonModel.h"

namespace unshown {

struct Run {
    std::size_t at;
    std::vector<std::uint8_t> bytes;
};

// Literals: what the mouse holds there before APPLY and must hold after it.
inline const std::vector<Run>& Runs() {
    static const std::vector<Run> runs{
        {0, {0x5A}},
        {7, {0x71, 0x82}},
        {13, {0x93}},
        {15, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9, 0xAA,
              0xAB, 0xAC, 0xAD, 0xAE, 0xAF, 0xB0, 0xB1, 0xB2, 0xB3, 0xB4}},
        // Left button: type, code, two parameters; its filter (byte 61) is a
        // row of the Advanced page and has its own run below.
        {55, {0x07, 0x3C, 0x34, 0x12, 0x78, 0x56}},
        {61, {17}},
        // CPI button: type, code, two parameters, filter.
        {90, {0x09, 0xF0, 0xCD, 0xAB, 0x01, 0xEF, 0x33}},
    };
    return runs;
}

// The defaults' block with the runs written over it.
inline ConfigBlock MouseBlock() {
    MouseConfig config{};
    SetDefaultConfig(config);
    ConfigBlock block{};
    SerializeConfigBlock(config, block);
    for (const Run& run : Runs())
        for (std::size_t i = 0; i < run.bytes.size(); ++i) block[run.at + i] = run.bytes[i];
    return block;
}

// Bytes that differ from the runs, as "byte N: got G, want W" lines.
inline QString Mismatches(const ConfigBlock& block) {
    QString out;
    for (const Run& run : Runs())
        for (std::size_t i = 0; i < run.bytes.size(); ++i)
            if (block[run.at + i] != run.bytes[i])
                out += QStringLiteral("byte %1: got 0x%2, want 0x%3\n")
                           .arg(run.at + i)
                           .arg(block[run.at + i], 2, 16, QLatin1Char('0'))
                           .arg(run.bytes[i], 2, 16, QLatin1Char('0'));
    return out;
}

// One edit on each page by mouse and keyboard, as a user makes it, in the
// shown window: "Angle Snapping" on the Basic page, "Motion Sync" on the
// Advanced page, MUTE for the forward button on the Button Mapping page.
inline void EditEachPage(CUpdaterDlg& dlg) {
    auto* tabs = platform::Control<QTabBar>(&dlg, res::main_window::kTabControl);
    tabs->setCurrentIndex(0);
    QTest::mouseClick(
        platform::Control<QCheckBox>(&dlg.BasicPage(), res::basic::kAngleSnappingCheck),
        Qt::LeftButton);
    tabs->setCurrentIndex(1);
    QTest::mouseClick(
        platform::Control<QCheckBox>(&dlg.AdvancedPage(), res::advanced::kMotionSyncCheck),
        Qt::LeftButton);
    tabs->setCurrentIndex(2);
    QTest::mouseClick(
        platform::Control<QPushButton>(&dlg.ButtonPage(), res::buttons::kRowButton[2]),
        Qt::LeftButton);
    QTRY_VERIFY(dlg.ButtonPage().ActionMenu()->isVisible());
    ChooseByKeys(dlg.ButtonPage().ActionMenu(), command::kMute);
}

// What those edits store: byte 10 (angle snapping on), byte 12 (motion sync
// on), and the forward button's media key MUTE (type 32, code 0xE2, bytes 76, 77).
inline QString EditsMissing(const ConfigBlock& block) {
    QString out;
    if (block[10] != 1) out += QStringLiteral("angle snapping not stored\n");
    if (block[12] != 1) out += QStringLiteral("motion sync not stored\n");
    if (block[76] != 32 || block[77] != 0xE2) out += QStringLiteral("MUTE not stored\n");
    return out;
}

}  // namespace unshown

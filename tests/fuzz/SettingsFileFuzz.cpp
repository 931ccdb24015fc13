// The settings-file reader on any bytes: it never crashes, a refused file
// changes nothing, and what it accepts changes no byte that the pages do not
// show. Written again and read onto records that differ in every shown
// setting, it gives each of them the same settings: a file that left one out
// would leave that record's own.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "config/MouseConfig.h"
#include "rules/ButtonModel.h"
#include "settings/SettingsFile.h"

namespace {

constexpr std::uint16_t kVid = 0x3A1B;
constexpr std::uint16_t kPid = 0x8C0D;

MouseConfig Base() {
    MouseConfig config{};
    SetDefaultConfig(config);
    config.blockByte0 = 0x11;
    config.blockByte7 = 0x77;
    config.blockByte8 = 0x88;
    config.blockByte13 = 0x13;
    config.blockBytes15to34.fill(0x5A);
    config.buttons[5] = {9, 241, 3, 4, 0x66};
    return config;
}

// Differs from Base() in every setting a page shows, and in every hidden byte.
MouseConfig Other() {
    MouseConfig c = Base();
    c.blockByte0 = 0x22;
    c.blockByte7 = 0x17;
    c.blockByte8 = 0x18;
    c.blockByte13 = 0x31;
    c.blockBytes15to34.fill(0xA5);
    c.buttons[5] = {1, 2, 5, 6, 0x99};
    c.liftOffDistance = 2;
    c.angleSnapping = 1 - c.angleSnapping;
    c.rippleControl = 1 - c.rippleControl;
    c.cpiStageCount = 2;
    for (CpiStage& s : c.cpiStages) s = {1, 1250, 2450};
    c.pollingRate = 2;
    c.motionSync = 1 - c.motionSync;
    c.slamclickFilter = 1 - c.slamclickFilter;
    c.glassMode = 1 - c.glassMode;
    // Left-handed, the left button muting; every other row another action.
    StoreAction(c.buttons[0], *EncodeChoice(command::kMute));
    c.buttons[0].multiclickFilter = 240;
    StoreAction(c.buttons[1], *EncodeChoice(command::kLeftClick));
    c.buttons[1].multiclickFilter = 17;
    for (std::size_t i = 2; i < 8; ++i) {
        if (i == 5) continue;
        StoreAction(c.buttons[i], *EncodeChoice(command::kCpiLoop));
        c.buttons[i].multiclickFilter = std::uint8_t(20 + i);
    }
    return c;
}

ConfigBlock BlockOf(const MouseConfig& c) {
    ConfigBlock block{};
    SerializeConfigBlock(c, block);
    return block;
}

// `shown` where a page shows something, `onto` where none does.
MouseConfig WithHiddenOf(MouseConfig shown, const MouseConfig& onto) {
    shown.blockByte0 = onto.blockByte0;
    shown.blockByte7 = onto.blockByte7;
    shown.blockByte8 = onto.blockByte8;
    shown.blockByte13 = onto.blockByte13;
    shown.blockBytes15to34 = onto.blockBytes15to34;
    shown.buttons[5] = onto.buttons[5];
    for (std::size_t i = 5; i < 8; ++i) shown.buttons[i].multiclickFilter = onto.buttons[i].multiclickFilter;
    if (shown.glassMode == 1) shown.pollingRate = onto.pollingRate;  // the combo shows 1000 Hz
    return shown;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const settings_file::Parsed parsed = settings_file::ParseSettingsText(bytes, kVid, kPid);
    FUZZ_CHECK(parsed.errors.empty() || parsed.changes.size() <= size, "more changes than bytes");
    if (!parsed.errors.empty()) return 0;
    const MouseConfig base = Base();
    const settings_file::Applied applied = settings_file::Apply(base, parsed.changes);
    if (!applied.errors.empty()) {
        FUZZ_CHECK(BlockOf(applied.config) == BlockOf(base), "a refused file changed the record");
        return 0;
    }
    const MouseConfig& c = applied.config;
    FUZZ_CHECK(c.blockByte0 == base.blockByte0 && c.blockByte7 == base.blockByte7 &&
                   c.blockByte8 == base.blockByte8 && c.blockByte13 == base.blockByte13 &&
                   c.blockBytes15to34 == base.blockBytes15to34 && c.buttons[5] == base.buttons[5],
               "a file changed bytes that no page shows");
    // Written and read again onto each record, it gives it the same settings.
    const std::string again = settings_file::WriteSettingsFile(c, kVid, kPid);
    const settings_file::Parsed reparsed = settings_file::ParseSettingsText(again, kVid, kPid);
    FUZZ_CHECK(reparsed.errors.empty(), "a written file was refused");
    for (const MouseConfig& onto : {base, Other()}) {
        const settings_file::Applied same = settings_file::Apply(onto, reparsed.changes);
        FUZZ_CHECK(same.errors.empty() && same.notes.empty(), "a written file was not taken as written");
        FUZZ_CHECK(BlockOf(same.config) == BlockOf(WithHiddenOf(c, onto)),
                   "a written file read onto another record left some of its settings");
    }
    return 0;
}

// The settings-file reader on any bytes: it never crashes, a refused file
// changes nothing, and what it accepts changes no byte that the pages do not
// show and reads back the same after being written again.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "FuzzCheck.h"
#include "config/MouseConfig.h"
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

ConfigBlock BlockOf(const MouseConfig& c) {
    ConfigBlock block{};
    SerializeConfigBlock(c, block);
    return block;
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
    // Written and read again, the result holds still.
    const std::string again = settings_file::WriteSettingsFile(c, kVid, kPid);
    const settings_file::Parsed reparsed = settings_file::ParseSettingsText(again, kVid, kPid);
    FUZZ_CHECK(reparsed.errors.empty(), "a written file was refused");
    const settings_file::Applied same = settings_file::Apply(c, reparsed.changes);
    FUZZ_CHECK(same.errors.empty() && BlockOf(same.config) == BlockOf(c),
               "a written file changed the record it came from");
    return 0;
}

// What a settings file or `set` means, through brevinctl against the virtual
// mouse: the block the mouse holds afterwards is what the same edit in the
// window writes, and the changed bytes name what no view shows.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Records.h"
#include "TestWorld.h"
#include "cli/Brevinctl.h"
#include "rules/ButtonModel.h"
#include "settings/SettingsFile.h"
#include "SettingsFileCases.h"

namespace fs = std::filesystem;

namespace {

struct Result {
    int rc;
    std::string out;
    std::string err;
};

Result Ctl(std::vector<std::string> args) {
    std::istringstream in;
    std::ostringstream out, err;
    brevinctl::Io io{in, out, err, false};
    const int rc = brevinctl::Run(args, io);
    ReleaseDevice();  // each run is its own process
    return {rc, out.str(), err.str()};
}

class FileMeaning : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        dir_ = fs::temp_directory_path() / ("brevinctl-meaning-" + std::to_string(::getpid()));
        fs::create_directories(dir_ / "runtime");
        fs::permissions(dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A mouse holding `c`; runs `args` (FILE stands for a file holding `lines`)
    // and returns what the mouse holds afterwards.
    MouseConfig Run(const MouseConfig& c, std::vector<std::string> args, const std::string& lines,
                    Result& r) {
        sim::Scenario s;
        s.block = BlockOf(c);
        sim::VirtualMouse& mouse = sim::World::AddMouse(std::move(s));
        const fs::path file = dir_ / "edit.json";
        std::ofstream(file, std::ios::binary) << settings_test::WithSettings(lines);
        for (std::string& a : args)
            if (a == "FILE") a = file.string();
        r = Ctl(args);
        return Decoded(mouse.Block());
    }
    fs::path dir_;
};

ButtonEntry Entry(int command, std::uint8_t filter) {
    ButtonEntry e{0, 0, 0, 0, filter};
    StoreAction(e, *EncodeChoice(command));
    return e;
}

// A left-handed mouse (the left button mutes, the right one left-clicks) and
// a right-handed one (the right button mutes), each filter its own.
MouseConfig LeftHanded() {
    MouseConfig c = Defaults();
    c.buttons[0] = Entry(command::kMute, 5);
    c.buttons[1] = Entry(command::kLeftClick, 10);
    return c;
}
MouseConfig RightHanded() {
    MouseConfig c = Defaults();
    c.buttons[0] = Entry(command::kLeftClick, 5);
    c.buttons[1] = Entry(command::kMute, 10);
    return c;
}

bool Lists(const std::vector<settings_file::ByteChange>& changes, std::size_t offset,
           const char* setting) {
    for (const auto& c : changes)
        if (c.offset == offset && c.setting == setting) return true;
    return false;
}

}  // namespace

// Unticking the box: entry 1 takes entry 0's action, entry 0 becomes LEFT
// CLICK; ticking: entry 0 takes entry 1's action, entry 1 becomes LEFT CLICK.
// APPLY stores the filters the Advanced rows show, which the box leaves.
TEST_F(FileMeaning, LeavingAndEnteringLeftHandedModeDoWhatTheBoxDoes) {
    struct Case {
        const char* what;
        MouseConfig before;
        std::vector<std::string> args;
        std::string lines;
        ButtonEntry entry0, entry1;
    };
    const Case cases[] = {
        {"import, left -> right", LeftHanded(), {"import", "FILE"},
         "\"button.right\": \"right-click\"", Entry(command::kLeftClick, 5),
         Entry(command::kRightClick, 10)},
        {"set, left -> right", LeftHanded(), {"set", "button.right=right-click"}, "",
         Entry(command::kLeftClick, 5), Entry(command::kRightClick, 10)},
        {"import, right -> left", RightHanded(), {"import", "FILE"},
         "\"button.right\": \"left-click\"", Entry(command::kMute, 5),
         Entry(command::kLeftClick, 10)},
        {"set, right -> left", RightHanded(), {"set", "button.right=left-click"}, "",
         Entry(command::kMute, 5), Entry(command::kLeftClick, 10)},
        {"import, right -> left, left button given", RightHanded(), {"import", "FILE"},
         "\"button.right\": \"left-click\",\n\"button.left\": \"back\"", Entry(command::kBack, 5),
         Entry(command::kLeftClick, 10)},
        {"import, left -> right, a whole file", LeftHanded(), {"import", "FILE"},
         [] {
             std::string lines;
             for (const auto& s : settings_file::ShownSettings(RightHanded()))
                 lines += (lines.empty() ? "\"" : ",\n\"") + std::string(s.name) +
                          "\": " + settings_file::ToJson(s.value);
             return lines;
         }(),
         Entry(command::kLeftClick, 5), Entry(command::kMute, 10)},
    };
    for (const Case& k : cases) {
        ResetTestWorld();
        Result r;
        const MouseConfig held = Run(k.before, k.args, k.lines, r);
        ASSERT_EQ(r.rc, 0) << k.what << ": " << r.err;
        EXPECT_EQ(held.buttons[0], k.entry0) << k.what << ": entry 0 holds type "
                                             << int(held.buttons[0].actionType) << " code "
                                             << int(held.buttons[0].actionCode);
        EXPECT_EQ(held.buttons[1], k.entry1) << k.what;
        // diff and --dry-run list entry 0's bytes, which no view shows once right-handed.
        const auto changed = settings_file::ChangedBytes(k.before, held);
        if (k.before.buttons[0] != k.entry0) {
            EXPECT_TRUE(Lists(changed, 56, "button.left")) << k.what << ": entry 0's action code";
        }
        EXPECT_TRUE(Lists(changed, 63, "button.right")) << k.what;
        // What brevinctl itself prints before the same edit: diff for a file,
        // --dry-run for set, each byte of entry 0 that changes.
        std::vector<std::string> preview = k.args;
        if (preview[0] == "import") preview[0] = "diff";
        else preview.insert(preview.begin() + 1, "--dry-run");
        ResetTestWorld();
        Result shown;
        EXPECT_EQ(Run(k.before, preview, k.lines, shown), k.before) << k.what << ": wrote";
        EXPECT_EQ(shown.rc, 0) << k.what << ": " << shown.err;
        for (const settings_file::ByteChange& c : changed) {
            if (c.offset < 55 || c.offset > 61) continue;  // entry 0
            EXPECT_NE(shown.out.find("byte " + std::to_string(c.offset) + " "), std::string::npos)
                << k.what << ": " << c.Format() << " not in\n" << shown.out;
        }
    }
}

TEST_F(FileMeaning, GlassModeHasNoLiftOffOf07mm) {
    MouseConfig at07 = Defaults();
    at07.liftOffDistance = kLiftOff07mm;
    MouseConfig glassAt07 = at07;  // left so by an older import
    glassAt07.glassMode = 1;
    struct Case {
        const char* what;
        MouseConfig before;
        std::vector<std::string> args;
        std::string lines;
        std::string says;  // on standard error: the adjustment, or nothing
    };
    const Case cases[] = {
        {"import glass-mode", at07, {"import", "FILE"}, "\"glass-mode\": true", ""},
        {"set glass-mode", at07, {"set", "glass-mode=on"}, "", ""},
        {"import both", Defaults(), {"import", "FILE"},
         "\"glass-mode\": true,\n\"lift-off-distance\": \"0.7mm\"", "\"0.7mm\" becomes \"1mm\""},
        {"set lift-off under glass", glassAt07, {"set", "lift-off-distance=0.7mm"}, "",
         "\"0.7mm\" becomes \"1mm\""},
    };
    for (const Case& k : cases) {
        ResetTestWorld();
        Result r;
        const MouseConfig held = Run(k.before, k.args, k.lines, r);
        ASSERT_EQ(r.rc, 0) << k.what << ": " << r.err;
        EXPECT_EQ(held.glassMode, 1) << k.what;
        EXPECT_EQ(held.liftOffDistance, 1) << k.what << ": lift-off code " << int(held.liftOffDistance);
        if (!k.says.empty()) {
            EXPECT_NE(r.err.find(k.says), std::string::npos) << k.what << ": " << r.err;
        }
    }
    // What export (and the window's Save) writes for such a record is what
    // the page shows after ticking Glass Mode.
    const std::string file = settings_file::WriteSettingsFile(glassAt07, 0x3A1B, 0x8C0D);
    EXPECT_NE(file.find("\"lift-off-distance\": \"1mm\""), std::string::npos) << file;
}

TEST_F(FileMeaning, ALinkedStageTakesOneAxisForBoth) {
    MouseConfig separate = Defaults();
    separate.cpiStages[0] = {1, 400, 800};
    struct Case {
        const char* what;
        MouseConfig before;
        std::vector<std::string> args;
        std::string lines;
        CpiStage stage1;
    };
    const Case cases[] = {
        {"set one axis, linked", Defaults(), {"set", "cpi.stage1.x=1600"}, "", {0, 1600, 1600}},
        {"import one axis, linked", Defaults(), {"import", "FILE"}, "\"cpi.stage1.y\": 1600",
         {0, 1600, 1600}},
        {"set both axes, linked", Defaults(), {"set", "cpi.stage1.x=1600", "cpi.stage1.y=800"}, "",
         {1, 1600, 800}},
        {"set one axis with separate axes on", Defaults(),
         {"set", "cpi.separate-axes=on", "cpi.stage1.x=1600"}, "", {1, 1600, 400}},
        {"set one axis, separate", separate, {"set", "cpi.stage1.x=1600"}, "", {1, 1600, 800}},
        {"set separate axes off", separate, {"set", "cpi.separate-axes=off"}, "", {0, 400, 400}},
    };
    for (const Case& k : cases) {
        ResetTestWorld();
        Result r;
        const MouseConfig held = Run(k.before, k.args, k.lines, r);
        ASSERT_EQ(r.rc, 0) << k.what << ": " << r.err;
        EXPECT_EQ(held.cpiStages[0], k.stage1)
            << k.what << ": " << int(held.cpiStages[0].xySeparate) << " " << held.cpiStages[0].x
            << " " << held.cpiStages[0].y;
        EXPECT_EQ(held.cpiStages[1], k.before.cpiStages[1]) << k.what << ": stage 2 untouched";
    }
}

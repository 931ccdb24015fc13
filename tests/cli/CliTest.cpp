// brevinctl end to end against the virtual mouse and clock: every command,
// its output and exit code, and what reached the mouse.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Records.h"
#include "TestWorld.h"
#include "cli/Brevinctl.h"
#include "device/DeviceCommands.h"
#include "platform/SingleInstance.h"
#include "settings/SettingsFile.h"
#include "SettingsFileCases.h"

namespace fs = std::filesystem;
using sim::Collection;

namespace {

struct Result {
    int rc;
    std::string out;
    std::string err;
};

Result Ctl(std::vector<std::string> args, const std::string& input = {}, bool terminal = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    brevinctl::Io io{in, out, err, terminal};
    const int rc = brevinctl::Run(args, io);
    ReleaseDevice();  // each run is its own process
    return {rc, out.str(), err.str()};
}

// The sends that change what the mouse holds: writes and factory resets.
std::vector<std::vector<std::uint8_t>> ChangingSends() {
    std::vector<std::vector<std::uint8_t>> out;
    for (const sim::CallRecord& r : sim::CallsOf(sim::Op::Send))
        if (r.data.size() > 1 && (r.data[1] == kCmdWriteConfig || r.data[1] == kCmdFactoryReset))
            out.push_back(r.data);
    return out;
}

class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        ResetTestWorld();
        dir_ = fs::temp_directory_path() / ("brevinctl-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // A runtime directory of its own: a window running on this desktop is no
        // window of the test's.
        fs::create_directories(dir_ / "runtime");
        fs::permissions(dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);
    }
    void TearDown() override { fs::remove_all(dir_); }

    sim::VirtualMouse& Mouse(sim::Scenario s = {}) { return sim::World::AddMouse(std::move(s)); }
    std::string File(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    fs::path dir_;
};

std::string SettingsFile(const std::string& lines) {
    return "{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,\n"
           "  \"mouse\": \"3a1b:8c0d\",\n  \"settings\": {\n" + lines + "\n  }\n}\n";
}

TEST_F(Cli, ShowGetSetExportImportDiffAgainstTheMouse) {
    sim::VirtualMouse& mouse = Mouse();
    Result r = Ctl({"show"});
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_NE(r.out.find("polling-rate               8000\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("button.wheel-down          scroll-down\n"), std::string::npos) << r.out;

    r = Ctl({"get", "cpi.stage2.x", "angle-snapping"});
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, "800\noff\n");

    sim::World::ClearCalls();
    r = Ctl({"set", "polling-rate=2000", "cpi.stage2.x=1600", "button.middle=key:Ctrl+KeyQ"});
    EXPECT_EQ(r.rc, 0) << r.err;
    ASSERT_EQ(ChangingSends().size(), 1u) << "one write for all the changes";
    const MouseConfig held = Decoded(mouse.Block());
    EXPECT_EQ(held.pollingRate, 4);
    EXPECT_EQ(held.cpiStages[1].x, 1600);
    EXPECT_EQ(held.cpiStages[1].y, 1600) << "the defaults' axes are linked: X sets Y too";
    EXPECT_EQ(held.cpiStages[1].xySeparate, 0);
    EXPECT_EQ(held.buttons[2].actionParam1, 0x14);

    sim::World::ClearCalls();
    r = Ctl({"set", "--dry-run", "glass-mode=on"});
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, "glass-mode: off -> on\n");
    EXPECT_TRUE(ChangingSends().empty());

    r = Ctl({"set", "polling-rate=2000"});
    EXPECT_EQ(r.rc, 0);
    EXPECT_TRUE(ChangingSends().empty()) << "nothing to change, nothing written";

    const std::string saved = (dir_ / "mouse.json").string();
    EXPECT_EQ(Ctl({"export", saved}).rc, 0);
    const ConfigBlock before = mouse.Block();
    ASSERT_EQ(Ctl({"reset", "--yes"}).rc, 0);
    EXPECT_EQ(ChangingSends().size(), 1u);
    r = Ctl({"diff", saved});
    EXPECT_EQ(r.rc, 0);
    EXPECT_NE(r.out.find("polling-rate: 8000 -> 2000\n"), std::string::npos) << r.out;
    EXPECT_EQ(ChangingSends().size(), 1u);
    r = Ctl({"import", saved});
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(Decoded(mouse.Block()), Decoded(before)) << "export, reset, import: back again";

    // Standard output and input.
    r = Ctl({"export"});
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(Ctl({"import", "-"}, r.out).rc, 0);
    EXPECT_EQ(Ctl({"show", "--json"}).out, r.out) << "--json prints the settings file";
}

TEST_F(Cli, ResetAsksOnATerminalAndNeedsYesElsewhere) {
    Mouse();
    struct Case {
        std::vector<std::string> args;
        std::string input;
        bool terminal;
        int rc;
        std::size_t resets;
    };
    const Case cases[] = {
        {{"reset"}, "", false, brevinctl::kUsage, 0},
        {{"reset"}, "n\n", true, brevinctl::kNotConfirmed, 0},
        {{"reset"}, "\n", true, brevinctl::kNotConfirmed, 0},
        {{"reset"}, "y\n", true, brevinctl::kOk, 1},
        {{"reset", "--yes"}, "", false, brevinctl::kOk, 1},
    };
    for (const Case& k : cases) {
        sim::World::ClearCalls();
        const Result r = Ctl(k.args, k.input, k.terminal);
        EXPECT_EQ(r.rc, k.rc) << k.input << r.err;
        EXPECT_EQ(ChangingSends().size(), k.resets) << k.input;
    }
}

TEST_F(Cli, EveryCommandWithoutAMouseWithoutAccessAndWithAMouseThatStaysBusy) {
    const std::string file = File("one.json", SettingsFile("\"glass-mode\": true"));
    const std::vector<std::vector<std::string>> commands{
        {"info"}, {"show"}, {"get", "glass-mode"}, {"set", "glass-mode=on"}, {"export"},
        {"import", file}, {"diff", file}, {"reset", "--yes"}};
    sim::Scenario denied;
    denied.unopenable = {Collection::StandardMouse, Collection::Config, Collection::Notice};
    sim::Scenario busy;
    busy.Busy(1000);
    struct World {
        const char* name;
        std::optional<sim::Scenario> scenario;
        int rc;
        const char* says;
    };
    const World worlds[] = {
        {"no mouse", std::nullopt, brevinctl::kNoMouse, "no mouse found"},
        {"no access", denied, brevinctl::kNoAccess, "udev rule"},
        {"busy", busy, brevinctl::kTransfer, "failed"},
    };
    for (const World& w : worlds) {
        for (const auto& args : commands) {
            ResetTestWorld();
            if (w.scenario) Mouse(*w.scenario);
            const Result r = Ctl(args);
            EXPECT_EQ(r.rc, w.rc) << w.name << " " << args[0] << ": " << r.err;
            EXPECT_NE(r.err.find(w.says), std::string::npos) << w.name << " " << args[0] << r.err;
            EXPECT_TRUE(ChangingSends().empty() || args[0] == "reset") << w.name << args[0];
        }
    }
}

TEST_F(Cli, WritesAreRefusedWhileTheWindowRunsReadingIsNot) {
    Mouse();
    SingleInstanceLock window;
    ASSERT_EQ(window.Acquire(kToolInstanceName), SingleInstanceLock::State::Acquired);
    const std::string file = File("one.json", SettingsFile("\"glass-mode\": true"));
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"set", "glass-mode=on"}, {"import", file}, {"reset", "--yes"}}) {
        const Result r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kWindowOpen) << args[0];
        EXPECT_NE(r.err.find("window is open"), std::string::npos);
    }
    EXPECT_TRUE(ChangingSends().empty());
    EXPECT_EQ(Ctl({"show"}).rc, 0);
    EXPECT_EQ(Ctl({"diff", file}).rc, 0);
    EXPECT_EQ(Ctl({"set", "--dry-run", "glass-mode=on"}).rc, 0);
    EXPECT_NE(Ctl({"info"}).out.find("Window:    open"), std::string::npos);
}

TEST_F(Cli, BadFilesAndValuesChangeNothing) {
    Mouse();
    using settings_test::FileCase;
    const std::vector<FileCase> cases = settings_test::FileCases();
    for (const FileCase& k : cases) {
        const std::string path = File("case.json", k.text);
        sim::World::ClearCalls();
        const ConfigBlock before = sim::World::Mice().front()->Block();
        const Result r = Ctl({"import", path});
        EXPECT_EQ(r.rc, k.rc) << k.what << ": " << r.err;
        EXPECT_NE(r.err.find(k.says), std::string::npos) << k.what << ": " << r.err;
        if (k.rc != 0) {
            EXPECT_TRUE(ChangingSends().empty()) << k.what;
            EXPECT_EQ(sim::World::Mice().front()->Block(), before) << k.what;
        }
        // Back to the factory's settings for the next case.
        if (k.rc == 0) Ctl({"reset", "--yes"});
    }
    // Not a file one can read.
    fs::create_directories(dir_ / "folder");
    for (const auto& [path, says] : std::vector<std::pair<std::string, std::string>>{
             {(dir_ / "folder").string(), "is a directory"},
             {(dir_ / "missing.json").string(), "cannot open: No such file"}}) {
        sim::World::ClearCalls();
        const Result r = Ctl({"import", path});
        EXPECT_EQ(r.rc, brevinctl::kBadInput) << path;
        EXPECT_NE(r.err.find(says), std::string::npos) << r.err;
        EXPECT_TRUE(ChangingSends().empty());
    }
    // Values on the command line: named, one line each, nothing written.
    sim::World::ClearCalls();
    const Result r = Ctl({"set", "cpi.stage1.x=70000", "angle-snapping=maybe", "dpi=800"});
    EXPECT_EQ(r.rc, brevinctl::kBadInput);
    EXPECT_EQ(r.err,
              "brevinctl: angle-snapping: \"maybe\" is not allowed; allowed: on, off\n"
              "brevinctl: dpi: unknown setting (brevinctl --help lists them)\n");
    EXPECT_TRUE(ChangingSends().empty());
    EXPECT_EQ(Ctl({"set", "cpi.stage1.x=70000"}).rc, brevinctl::kBadInput);
    EXPECT_TRUE(ChangingSends().empty());
}

TEST_F(Cli, UsageErrors) {
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"show", "--colour"}, {"get"}, {"set"}, {"import"},
             {"diff", "a", "b"}}) {
        const Result r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kUsage) << (args.empty() ? "" : args[0]);
        EXPECT_FALSE(r.err.empty());
    }
    const Result help = Ctl({"--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_NE(help.out.find("  7  the configuration window is open"), std::string::npos);
}

}  // namespace

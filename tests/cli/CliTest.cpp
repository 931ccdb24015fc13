// brevinctl end to end against the virtual mouse and clock: every command,
// its output and exit code, and what reached the mouse.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <fstream>
#include <sstream>
#include <string>
#include <unistd.h>

#include "Records.h"
#include "TestWorld.h"
#include "sim/VirtualClock.h"
#include "cli/Brevinctl.h"
#include "device/DeviceCommands.h"
#include "LockHolder.h"
#include "device/WindowPresence.h"
#include "platform/SingleInstance.h"
#include "rules/ButtonModel.h"
#include "settings/Json.h"
#include "settings/SettingsFile.h"
#include "SettingsFileCases.h"

namespace fs = std::filesystem;
using sim::Collection;

namespace {

// Both streams are kept apart, so that a test can check that errors and notes went to standard
// error while standard output holds nothing but the answer.
struct Result {
    int rc;
    std::string out;
    std::string err;
};

// Calls brevinctl::Run inside the test process on string streams; `input` plays standard input and
// `terminal` tells it whether a person could answer. The mice live in sim::World and outlast the
// call, so one call finds the settings that the call before it left.
Result Ctl(std::vector<std::string> args, const std::string& input = {}, bool terminal = false) {
    std::istringstream in(input);
    std::ostringstream out, err;
    brevinctl::Io io{in, out, err, terminal};
    const int rc = brevinctl::Run(args, io);
    ReleaseDevice();  // each run is its own process
    return {rc, out.str(), err.str()};
}

// The sends that change what the mouse holds (writes and factory resets)
// and that the mouse took; with `attempted`, also those that failed.
std::vector<std::vector<std::uint8_t>> ChangingSends(bool attempted = false) {
    std::vector<std::vector<std::uint8_t>> out;
    // The call log grows until ClearCalls or a world reset, so a count covers all that happened
    // since then, not just the last Ctl. The size is tested first because the command sits in byte
    // 1. A send counts as taken when its result equals its length: four sends failing with EIO
    // give 4 entries with `attempted` and 0 without.
    for (const sim::CallRecord& r : sim::CallsOf(sim::Op::Send))
        if (r.data.size() > 1 && (r.data[1] == kCmdWriteConfig || r.data[1] == kCmdFactoryReset) &&
            (attempted || r.result == int(r.data.size())))
            out.push_back(r.data);
    return out;
}

// Nothing that changes the mouse was even tried.
bool NoChangeTried() { return ChangingSends(true).empty(); }

// Gives each test an empty world and a scratch folder. Tests add mice and files through the
// helpers, run commands with Ctl, then judge the output, the logged sends and the block the mouse
// holds.
class Cli : public ::testing::Test {
protected:
    void SetUp() override {
        // Must come before the setenv below: the first call in a process points XDG_RUNTIME_DIR at
        // a folder of its own, and later calls leave the variable alone. That is also why a test
        // may call ResetTestWorld again in a loop and keep this fixture's runtime folder.
        ResetTestWorld();
        // The process number keeps test processes that run side by side out of each other's
        // folders.
        dir_ = fs::temp_directory_path() / ("brevinctl-test-" + std::to_string(::getpid()));
        fs::create_directories(dir_);
        // A runtime directory of its own: a window running on this desktop is no
        // window of the test's.
        fs::create_directories(dir_ / "runtime");
        // Mode 0700, whatever the umask left, is what a runtime directory has to have.
        fs::permissions(dir_ / "runtime", fs::perms::owner_all, fs::perm_options::replace);
        ::setenv("XDG_RUNTIME_DIR", (dir_ / "runtime").c_str(), 1);
    }
    // Takes the runtime folder away too; XDG_RUNTIME_DIR names a missing folder until the next
    // SetUp creates it again under the same name.
    void TearDown() override { fs::remove_all(dir_); }

    sim::VirtualMouse& Mouse(sim::Scenario s = {}) { return sim::World::AddMouse(std::move(s)); }
    std::string File(const std::string& name, const std::string& text) {
        const fs::path p = dir_ / name;
        // Binary mode brings bytes such as a byte-order mark or a lone 0xFF to the disk unchanged.
        // The temporary stream closes at the end of this statement, so the file is complete before
        // a command reads it.
        std::ofstream(p, std::ios::binary) << text;
        return p.string();
    }
    fs::path dir_;
};

std::string SettingsFile(const std::string& lines) {
    return "{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,\n"
           "  \"mouse\": \"3a1b:8c0d\",\n  \"settings\": {\n" + lines + "\n  }\n}\n";
}

// One long chain on a single mouse: each step starts from what the step before left in it, so
// steps can't be moved or dropped on their own.
TEST_F(Cli, ShowGetSetExportImportDiffAgainstTheMouse) {
    sim::VirtualMouse& mouse = Mouse();
    Result r = Ctl({"show"});
    EXPECT_EQ(r.rc, 0) << r.err;
    // The padding between name and value is part of the check, as is the line end: a change of the
    // column width fails here.
    EXPECT_NE(r.out.find("polling-rate               8000\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("button.wheel-down          scroll-down\n"), std::string::npos) << r.out;

    // The values come one to a line, in the order asked for and without their names, so that a
    // script can read them directly.
    r = Ctl({"get", "cpi.stage2.x", "angle-snapping"});
    EXPECT_EQ(r.rc, 0);
    EXPECT_EQ(r.out, "800\noff\n");

    sim::World::ClearCalls();
    r = Ctl({"set", "polling-rate=2000", "cpi.stage2.x=1600", "button.middle=key:Ctrl+KeyQ"});
    EXPECT_EQ(r.rc, 0) << r.err;
    ASSERT_EQ(ChangingSends().size(), 1u) << "one write for all the changes";
    // Decoded from the mouse's own block and not read back with `get`, so a mistake shared by the
    // command's writing and reading can't hide.
    const MouseConfig held = Decoded(mouse.Block());
    // The record holds a divider of 8000 Hz, not the rate: 8000 / 2000 = 4.
    EXPECT_EQ(held.pollingRate, 4);
    EXPECT_EQ(held.cpiStages[1].x, 1600);
    EXPECT_EQ(held.cpiStages[1].y, 1600) << "the defaults' axes are linked: X sets Y too";
    EXPECT_EQ(held.cpiStages[1].xySeparate, 0);
    // 0x14 is the USB HID usage of the Q key; the record keeps the key's usage, not its character.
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
    // The log was last cleared before the dry run, and neither that, the repeated set nor the
    // export changed anything, so the reset is the one entry. The same count after the diff below
    // shows that comparing writes nothing.
    EXPECT_EQ(ChangingSends().size(), 1u);
    r = Ctl({"diff", saved});
    EXPECT_EQ(r.rc, 0);
    // The mouse's present value stands on the left and the file's on the right, the direction an
    // import would take.
    EXPECT_NE(r.out.find("polling-rate: 8000 -> 2000\n"), std::string::npos) << r.out;
    EXPECT_EQ(ChangingSends().size(), 1u);
    r = Ctl({"import", saved});
    EXPECT_EQ(r.rc, 0) << r.err;
    EXPECT_EQ(Decoded(mouse.Block()), Decoded(before)) << "export, reset, import: back again";

    // Standard output and input: the exported text, fed back after a change,
    // undoes it.
    r = Ctl({"export"});
    EXPECT_EQ(r.rc, 0);
    ASSERT_EQ(Ctl({"set", "polling-rate=1000", "angle-snapping=on"}).rc, 0);
    // Makes sure that the mouse has moved away from the saved state; otherwise the import below
    // could do nothing and still pass.
    ASSERT_NE(Decoded(mouse.Block()), Decoded(before));
    sim::World::ClearCalls();
    EXPECT_EQ(Ctl({"import", "-"}, r.out).rc, 0);
    EXPECT_EQ(ChangingSends().size(), 1u) << "import - wrote what it read";
    EXPECT_EQ(Decoded(mouse.Block()), Decoded(before)) << "import - read standard input";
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
    // Without a terminal nobody can be asked, so a missing --yes is a usage error and not a silent
    // "no". On a terminal an empty line counts as "no"; of the answers tried here only "y" resets.
    const Case cases[] = {
        {{"reset"}, "", false, brevinctl::kUsage, 0},
        {{"reset"}, "n\n", true, brevinctl::kNotConfirmed, 0},
        {{"reset"}, "\n", true, brevinctl::kNotConfirmed, 0},
        {{"reset"}, "y\n", true, brevinctl::kOk, 1},
        {{"reset", "--yes"}, "", false, brevinctl::kOk, 1},
    };
    for (const Case& k : cases) {
        // All rows share one mouse, so the log is emptied to count this row's resets alone.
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
    // All three collections refuse to open: the mouse can be found but not used, which must be
    // told apart from no mouse at all.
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
    // Each world runs with all eight commands, 24 runs in all, and must give the same exit code
    // and the same hint whichever command met it.
    const World worlds[] = {
        {"no mouse", std::nullopt, brevinctl::kNoMouse, "no mouse found"},
        {"no access", denied, brevinctl::kNoAccess, "udev rule"},
        {"busy", busy, brevinctl::kTransfer, "failed"},
    };
    for (const World& w : worlds) {
        for (const auto& args : commands) {
            // A new world for each command, so that no mouse, logged call or clock time from the
            // run before reaches this one.
            ResetTestWorld();
            if (w.scenario) Mouse(*w.scenario);
            const Result r = Ctl(args);
            EXPECT_EQ(r.rc, w.rc) << w.name << " " << args[0] << ": " << r.err;
            EXPECT_NE(r.err.find(w.says), std::string::npos) << w.name << " " << args[0] << r.err;
            // Reset is excepted because a busy mouse does take the factory reset and the command
            // fails only afterwards, while the other commands must fail before a change gets
            // through.
            EXPECT_TRUE(ChangingSends().empty() || args[0] == "reset") << w.name << args[0];
        }
    }
}

TEST_F(Cli, WritesAreRefusedWhileTheWindowRunsReadingIsNot) {
    Mouse();
    SingleInstanceLock window;
    // The test process plays the window by holding the lock under the window's instance name. The
    // lock stays held until the end of the test, so all the commands below meet it.
    ASSERT_EQ(window.Acquire(kToolInstanceName), SingleInstanceLock::State::Acquired);
    const std::string file = File("one.json", SettingsFile("\"glass-mode\": true"));
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"set", "glass-mode=on"}, {"import", file}, {"reset", "--yes"}}) {
        const Result r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kWindowOpen) << args[0];
        EXPECT_NE(r.err.find("window is open"), std::string::npos);
    }
    EXPECT_TRUE(ChangingSends().empty());
    // Commands that only read, and a dry run of one that writes, have to work beside an open
    // window; `info` even reports it.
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
        // Each accepted row's value differs from what the mouse holds before.
        if (k.rc == 0) {
            // Setting what the mouse already holds writes nothing, and the check for exactly one
            // write below would then fail. So the start values differ from the accepted rows: 1000
            // against 50, 30000, 450 and 1250, filter 12 against 0 and 25, and 2 stages against 1
            // and 4. A new accepted row needs a value that differs too.
            ASSERT_EQ(Ctl({"set", "cpi.stage-count=2", "cpi.stage1.x=1000",
                           "multiclick-filter.back=12"}).rc,
                      0);
        }
        // Cleared after the preparation above, whose `set` is a write itself.
        sim::World::ClearCalls();
        const ConfigBlock before = sim::World::Mice().front()->Block();
        const Result r = Ctl({"import", path});
        EXPECT_EQ(r.rc, k.rc) << k.what << ": " << r.err;
        EXPECT_NE(r.err.find(k.says), std::string::npos) << k.what << ": " << r.err;
        if (k.rc != 0) {
            // Stricter than counting the writes taken: a failed attempt to write would also show
            // that a bad file got past the checks.
            EXPECT_TRUE(NoChangeTried()) << k.what;
            EXPECT_EQ(sim::World::Mice().front()->Block(), before) << k.what;
        } else {
            // Taken without a word unless the row names its note, and the mouse
            // holds the value the row names afterwards.
            if (std::string(k.says).empty()) {
                EXPECT_EQ(r.err, "") << k.what;
            }
            EXPECT_EQ(ChangingSends().size(), 1u) << k.what;
            const std::string holds = k.holds;
            ASSERT_FALSE(holds.empty()) << k.what << ": an accepted row names what the mouse holds";
            // Splits the row's text at the equals sign: "cpi.stage1.x=450" asks for cpi.stage1.x
            // and expects "450" and a line end.
            const std::size_t eq = holds.find('=');
            EXPECT_EQ(Ctl({"get", holds.substr(0, eq)}).out, holds.substr(eq + 1) + "\n") << k.what;
        }
        // Back to the factory's settings for the next case.
        if (k.rc == 0) Ctl({"reset", "--yes"});
    }
    // Not a file one can read.
    fs::create_directories(dir_ / "folder");
    // Paths that can't be read count as bad input and not as a failed transfer, and the message
    // gives the reason.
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
    sim::Scenario at2000;
    // A divider of 2 is 8000 / 2 = 4000 Hz, where the factory settings have 8000. If one of the
    // reset lines below went through despite its bad options, the check after the loop would see
    // the rate change.
    at2000.block = BlockOf([] {
        MouseConfig c = Defaults();
        c.pollingRate = 2;
        return c;
    }());
    Mouse(at2000);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {}, {"frobnicate"}, {"show", "--colour"}, {"get"}, {"set"}, {"import"},
             {"diff", "a", "b"},
             // An option that means nothing to its command is no option of it.
             {"reset", "--dry-run", "--yes"}, {"reset", "-n", "--yes"}, {"reset", "-y", "-n"},
             {"export", "--dry-run"}, {"show", "--yes"}, {"info", "--dry-run"},
             {"get", "--dry-run", "polling-rate"}, {"diff", "--yes", "x.json"},
             {"help", "bogus"}, {"help", "set", "get"}, {"show", "extra"}, {"info", "x"},
             {"reset", "now", "--yes"}, {"export", "a", "b"}, {"set", "--json", "glass-mode=on"},
             {"import", "--json", "x.json"}, {"set", "--wait", "soon", "glass-mode=on"},
             {"set", "--wait", "-1", "glass-mode=on"}, {"set", "--wait"}, {"--json", "show"},
             {"show", "--json=maybe"}}) {
        // Joins the arguments into a label for the messages, since many rows start with the same
        // command and one has no arguments at all.
        std::string what;
        for (const std::string& a : args) what += a + " ";
        sim::World::ClearCalls();
        const Result r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kUsage) << what << r.err;
        EXPECT_FALSE(r.err.empty()) << what;
        EXPECT_TRUE(r.out.empty()) << what;
        // No send of any kind, not even one that reads: arguments are judged before the mouse is
        // asked for anything. Standard output stays empty so that a script doesn't take an error
        // for data.
        EXPECT_TRUE(sim::CallsOf(sim::Op::Send).empty()) << what << ": nothing reached the mouse";
    }
    EXPECT_EQ(Decoded(sim::World::Mice().front()->Block()).pollingRate, 2) << "never reset";
    // A typo gets the name it most likely meant.
    struct Typo {
        std::vector<std::string> args;
        int rc;
        const char* says;
    };
    // A mistyped command or option is a usage error, while a mistyped setting name is bad input;
    // the suggestion comes in both cases, but the exit code differs.
    const Typo typos[] = {
        {{"shwo"}, brevinctl::kUsage, "unknown command shwo; did you mean show?"},
        {{"improt", "x.json"}, brevinctl::kUsage, "did you mean import?"},
        {{"set", "--dryrun", "glass-mode=on"}, brevinctl::kUsage, "did you mean --dry-run?"},
        {{"diff", "--exitcode", "x"}, brevinctl::kUsage, "did you mean --exit-code?"},
        {{"help", "rest"}, brevinctl::kUsage, "did you mean reset?"},
        {{"get", "polling-rat"}, brevinctl::kBadInput, "did you mean polling-rate?"},
        {{"set", "glas-mode=on"}, brevinctl::kBadInput, "did you mean glass-mode?"},
    };
    for (const Typo& t : typos) {
        const Result r = Ctl(t.args);
        EXPECT_EQ(r.rc, t.rc) << t.args[0] << " " << r.err;
        EXPECT_NE(r.err.find(t.says), std::string::npos) << r.err;
    }
    // Help of each command, both ways, with examples; the same text.
    for (const char* command : {"info", "show", "get", "set", "export", "import", "diff", "reset",
                                "help"}) {
        const Result viaHelp = Ctl({"help", command});
        const Result viaOption = Ctl({command, "--help"});
        EXPECT_EQ(viaHelp.rc, 0) << command;
        EXPECT_EQ(viaOption.rc, 0) << command;
        EXPECT_EQ(viaHelp.out, viaOption.out) << command;
        // rfind with position 0 looks at the start of the text only, so this asks whether the help
        // begins with the usage line.
        EXPECT_EQ(viaHelp.out.rfind(std::string("Usage: brevinctl ") + command, 0), 0u)
            << viaHelp.out;
        EXPECT_NE(viaHelp.out.find(std::string("Examples:\n  brevinctl ") + command),
                  std::string::npos)
            << viaHelp.out;
    }
    // A command's help lists its own options only: --yes belongs to reset, and --dry-run does not.
    EXPECT_NE(Ctl({"help", "reset"}).out.find("  -y, --yes"), std::string::npos);
    EXPECT_EQ(Ctl({"help", "reset"}).out.find("--dry-run"), std::string::npos);
    const Result help = Ctl({"--help"});
    EXPECT_EQ(help.rc, 0);
    EXPECT_NE(help.out.find("  7  the configuration window is open"), std::string::npos);
}


// A reset says what happened: the mouse is checked against the factory
// settings afterwards, so a reset that never reached it is no success.
TEST_F(Cli, ResetIsCheckedAgainstTheFactorySettings) {
    // Differs from the factory settings in two values, so that a reset that took effect can be
    // told from one that did not.
    MouseConfig changed = Defaults();
    changed.pollingRate = 2;
    changed.glassMode = 1;
    struct Case {
        const char* what;
        sim::Scenario scenario;
        int rc;
        const char* says;     // on standard error; empty: nothing
        std::size_t tried;    // factory resets sent (taken or not)
        std::size_t taken;    // factory resets the mouse took
        int factoryAfter;     // 1: the mouse holds the factory settings, 0: not, -1: either
    };
    sim::Scenario fine;
    fine.block = BlockOf(changed);
    sim::Scenario failing = fine;  // the reset's send and its three retries fail
    // The first try and three retries use up all four faults, so the log shows 4 resets tried and
    // 0 taken.
    for (int i = 0; i < 4; ++i) failing.sendFaults.push_back(sim::Fault::Errno(EIO));
    sim::Scenario busy = fine;
    // This mouse takes the reset but can't be asked for the result in time. The command must
    // report a failure though one reset was taken, and what the mouse holds is left open with -1.
    busy.Busy(1000);
    const Case cases[] = {
        {"a mouse that takes it", fine, brevinctl::kOk, "", 1, 1, 1},
        {"every send failed", failing, brevinctl::kTransfer, "the reset did not take", 4, 0, 0},
        {"a mouse that stays busy", busy, brevinctl::kTransfer, "stayed busy", 1, 1, -1},
    };
    for (const Case& k : cases) {
        ResetTestWorld();
        sim::VirtualMouse& mouse = Mouse(k.scenario);
        const Result r = Ctl({"reset", "--yes"});
        EXPECT_EQ(r.rc, k.rc) << k.what << ": " << r.err;
        if (std::string(k.says).empty())
            EXPECT_EQ(r.err, "") << k.what;
        else
            EXPECT_NE(r.err.find(k.says), std::string::npos) << k.what << ": " << r.err;
        std::size_t resets = 0;
        // Adds 1 for each factory reset and 0 for a settings write. The check on
        // ChangingSends().size() below counts both kinds, so a stray write after the reset would
        // fail there.
        for (const auto& send : ChangingSends(true)) resets += send[1] == kCmdFactoryReset;
        EXPECT_EQ(resets, k.tried) << k.what;
        EXPECT_EQ(ChangingSends().size(), k.taken) << k.what;
        if (k.factoryAfter >= 0) {
            EXPECT_EQ(Decoded(mouse.Block()) == Defaults(), k.factoryAfter == 1) << k.what;
        }
    }
}

// The window's mark on the mouse's node is seen whatever the runtime folder
// and session: as under sudo, from another login or from a timer.
TEST_F(Cli, TheWindowIsSeenFromAnotherSessionAndUser) {
    // The virtual mouse's nodes are placed in this folder and made as plain files below, which
    // gives the window's mark a real file to stand on.
    fs::create_directories(dir_ / "nodes");
    sim::Scenario s;
    s.nodeDirectory = (dir_ / "nodes").string();
    sim::VirtualMouse& mouse = Mouse(s);
    for (const std::string& node : {mouse.PathOf(Collection::StandardMouse),
                                    mouse.PathOf(Collection::Config),
                                    mouse.PathOf(Collection::Notice)})
        std::ofstream(node).put('\n');
    const std::string file = File("one.json", SettingsFile("\"glass-mode\": true"));
    const MouseConfig before = Decoded(mouse.Block());
    // The window opens the mouse as it does (FindDevice) in its own runtime folder.
    WindowPresence window;
    // No instance lock is taken in this test, so the refusals below can come only from the mark on
    // the node.
    ASSERT_TRUE(window.Hold(mouse.PathOf(Collection::Config)));
    // The commands get a different runtime folder and session from here on, so nothing kept under
    // the old folder can give the window away.
    fs::create_directories(dir_ / "elsewhere");
    fs::permissions(dir_ / "elsewhere", fs::perms::owner_all, fs::perm_options::replace);
    ::setenv("XDG_RUNTIME_DIR", (dir_ / "elsewhere").c_str(), 1);
    ::setenv("XDG_SESSION_ID", "c42", 1);
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"set", "glass-mode=on"}, {"import", file}, {"reset", "--yes"}}) {
        const Result r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kWindowOpen) << args[0] << ": " << r.err;
        EXPECT_NE(r.err.find("window is open"), std::string::npos) << r.err;
    }
    EXPECT_TRUE(NoChangeTried());
    EXPECT_EQ(Decoded(mouse.Block()), before);
    EXPECT_EQ(Ctl({"show"}).rc, 0) << "reading goes on";
    EXPECT_NE(Ctl({"info"}).out.find("Window:    open"), std::string::npos);
    // Closed, the window's mark goes with it.
    window.Drop();
    // The same command that was refused above now goes through, which shows that the mark was the
    // only obstacle.
    EXPECT_EQ(Ctl({"set", "glass-mode=on"}).rc, 0);
    EXPECT_EQ(ChangingSends().size(), 1u);
    ::unsetenv("XDG_SESSION_ID");
}

// The window may open while brevinctl waits: for another program's hold on
// the mouse, or for reset's answer. It is looked for again after each.
TEST_F(Cli, TheWindowIsLookedForAfterTheLockAndAfterResetsQuestion) {
    fs::create_directories(dir_ / "nodes");
    sim::Scenario s;
    s.nodeDirectory = (dir_ / "nodes").string();
    sim::VirtualMouse& mouse = Mouse(s);
    const std::string node = mouse.PathOf(Collection::Config);
    std::ofstream(node).put('\n');
    const MouseConfig before = Decoded(mouse.Block());
    WindowPresence window;

    // Another program holds the mouse; the window opens while brevinctl waits.
    LockHolder holder;
    // The holder is a real process and its 60 seconds are real time, while brevinctl waits on the
    // virtual clock. The limit only ends a run that hangs.
    ASSERT_TRUE(holder.Start(node, "mouse-tuner", 60));
    // Runs at each pause brevinctl makes while it waits. The window's mark must stand before the
    // lock is let go; the other way round, brevinctl could take the lock and write before there
    // was a window to see. Further pauses do no harm, since Release returns at once when the
    // process is gone.
    sim::VirtualClock::SetOnPause([&](unsigned) {
        if (window.Hold(node)) holder.Release();
    });
    Result r = Ctl({"set", "--wait", "5", "glass-mode=on"});
    // The hook refers to local objects, and a later pause would mark the node again after the Drop
    // below, so it is taken off first.
    sim::VirtualClock::SetOnPause(nullptr);
    EXPECT_EQ(r.rc, brevinctl::kWindowOpen) << r.err;
    window.Drop();

    // The window opens while reset asks.
    struct OpensTheWindow : std::streambuf {
        // An input stream that does something at the moment it is read. The first read marks the
        // node and only then hands over "y", so the window appears between the question and the
        // answer.
        WindowPresence& window;
        const std::string& node;
        std::string answer = "y\n";
        OpensTheWindow(WindowPresence& w, const std::string& n) : window(w), node(n) {}
        int underflow() override {
            // No buffer is set before the first read, which makes a null gptr the sign of it.
            // Later calls give what is left of the answer and then end of file, so a reader that
            // wants more doesn't loop.
            if (gptr() == nullptr) {
                window.Hold(node);
                setg(answer.data(), answer.data(), answer.data() + answer.size());
                return traits_type::to_int_type(answer[0]);
            }
            return gptr() < egptr() ? traits_type::to_int_type(*gptr()) : traits_type::eof();
        }
    } asking(window, node);
    std::istream in(&asking);
    std::ostringstream out, err;
    // Ctl builds its input from a string, so this run sets up its streams itself and must also
    // release the device itself.
    brevinctl::Io io{in, out, err, true};
    EXPECT_EQ(brevinctl::Run({"reset"}, io), brevinctl::kWindowOpen) << err.str();
    ReleaseDevice();
    EXPECT_NE(out.str().find("Reset the mouse"), std::string::npos) << "it asked first";
    // The log was not cleared in this test, so this covers the wait for the lock as well as the
    // question.
    EXPECT_TRUE(NoChangeTried());
    EXPECT_EQ(Decoded(mouse.Block()), before);
}

// export replaces a file as the window's Save does; what is no regular file
// is refused and left as it was, with an exit of its own.
TEST_F(Cli, ExportReplacesFilesAsSaveDoes) {
    Mouse();
    // The expected content of each export; the settings stay the same throughout, so one copy
    // serves all the rows.
    const std::string text = Ctl({"show", "--json"}).out;
    ASSERT_FALSE(text.empty());
    struct Case {
        const char* what;
        std::function<std::string()> make;           // the path to export to
        int rc;
        std::function<void(const std::string&)> check;  // the target afterwards
    };
    const auto read = [](const fs::path& p) {
        std::ifstream in(p, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    const fs::path target = dir_ / "target.json";
    const auto noStray = [this](const char* what) {
        // Looks for names that contain ".target", such as a hidden temporary file beside the
        // target. The target itself, "target.json", does not match.
        for (const auto& e : fs::directory_iterator(dir_))
            EXPECT_EQ(e.path().filename().string().find(".target"), std::string::npos)
                << what << ": a temporary file was left: " << e.path();
    };
    const bool root = ::geteuid() == 0;
    const Case cases[] = {
        {"a symbolic link",
         [&] {
             std::ofstream(target) << "old";
             // The link's text is relative and is resolved from the folder of the link, so it
             // points to the target beside it.
             fs::create_symlink("target.json", dir_ / "link.json");
             return (dir_ / "link.json").string();
         },
         0,
         [&](const std::string& path) {
             EXPECT_TRUE(fs::is_symlink(path)) << "the link stays a link";
             EXPECT_EQ(read(target), text) << "its target was written";
         }},
        {"an existing 0600 file",
         [&] {
             std::ofstream(target) << "old";
             fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write,
                             fs::perm_options::replace);
             return target.string();
         },
         0,
         [&](const std::string& path) {
             EXPECT_EQ(read(path), text);
             EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                       fs::perms::owner_read | fs::perms::owner_write)
                 << "the mode is kept";
         }},
        {"a FIFO",
         [&] {
             ::mkfifo(target.c_str(), 0600);
             // Nobody reads from this FIFO, and a plain open for writing would block until
             // somebody did. The export has to notice what it is first, or the test hangs.
             return target.string();
         },
         brevinctl::kCannotWrite,
         [&](const std::string& path) { EXPECT_TRUE(fs::is_fifo(path)) << "left a FIFO"; }},
        {"a directory",
         [&] {
             fs::create_directories(target);
             return target.string();
         },
         brevinctl::kCannotWrite,
         [&](const std::string& path) { EXPECT_TRUE(fs::is_directory(path)); }},
        // /dev/full itself only where a fault cannot replace it: root gets a
        // node of the same device in the test's folder.
        {"/dev/full",
         [&] {
             if (!root) return std::string("/dev/full");
             const fs::path node = dir_ / "full";
             // Major 1, minor 7 is the number of /dev/full on Linux.
             EXPECT_EQ(::mknod(node.c_str(), S_IFCHR | 0666, makedev(1, 7)), 0);
             return node.string();
         },
         brevinctl::kCannotWrite,
         [](const std::string& path) { EXPECT_TRUE(fs::is_character_file(path)) << "left a device"; }},
        {"an existing 0664 file",
         [&] {
             std::ofstream(target) << "old";
             // Group write is the telling bit: with a umask of 022 a newly created file gets 0666
             // & ~022 = 0644, so a file that replaces this one keeps 0664 only if the mode is set
             // on purpose.
             fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write |
                                         fs::perms::group_read | fs::perms::group_write |
                                         fs::perms::others_read,
                             fs::perm_options::replace);
             return target.string();
         },
         0,
         [&](const std::string& path) {
             EXPECT_EQ(read(path), text);
             EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                       fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read |
                           fs::perms::group_write | fs::perms::others_read)
                 << "the mode is kept";
         }},
        {"a new file",
         [&] { return target.string(); },
         0,
         [&](const std::string& path) {
             // The umask can be read only by setting it, so it is set to 0 and put back at once.
             // With 022 the new file must have 0644.
             const mode_t mask = ::umask(0);
             ::umask(mask);
             EXPECT_EQ(read(path), text);
             EXPECT_EQ(fs::status(path).permissions() & fs::perms::all,
                       fs::perms(0666 & ~mask))
                 << "as a new file gets";
         }},
        // root writes into a folder whatever its mode; /proc takes no new file from anyone.
        {"a read-only folder",
         [&] {
             if (root) return std::string("/proc/brevin-export-test.json");
             fs::create_directories(dir_ / "ro");
             fs::permissions(dir_ / "ro", fs::perms::owner_read | fs::perms::owner_exec,
                             fs::perm_options::replace);
             return (dir_ / "ro" / "target.json").string();
         },
         brevinctl::kCannotWrite,
         [](const std::string& path) { EXPECT_FALSE(fs::exists(path)); }},
    };
    for (const Case& k : cases) {
        // The row before may have left a file, a FIFO or a folder under this name, hence
        // remove_all. It has to happen before make() builds the new target. Removing the link
        // takes away the link and not what it points to.
        fs::remove_all(target);
        fs::remove(dir_ / "link.json");
        fs::remove(dir_ / "full");
        const std::string path = k.make();
        const Result r = Ctl({"export", path});
        EXPECT_EQ(r.rc, k.rc) << k.what << ": " << r.err;
        if (k.rc != 0) {
            EXPECT_NE(r.err.find(path), std::string::npos) << k.what << ": " << r.err;
        }
        k.check(path);
        noStray(k.what);
    }
    // Gives the folder its write permission back for the clean-up. Run as root, the folder was not
    // made; the form with an error code then reports that quietly where the other would throw. The
    // temporary object lives until the end of the statement, which is long enough.
    fs::permissions(dir_ / "ro", fs::perms::owner_all, fs::perm_options::replace,
                    *std::make_unique<std::error_code>());
}

// Every write to standard output is checked: a full disk is no success.
TEST_F(Cli, AFailedStandardOutputIsAnError) {
    Mouse();
    // A stream that takes nothing, as a full disk does.
    struct Full : std::streambuf {
        // Single characters come through overflow and strings through xsputn. Both must refuse, or
        // part of the output would seem to have been written and the stream would stay good.
        int overflow(int) override { return traits_type::eof(); }
        std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
    } full;
    // The help commands are in the list because they need no mouse: their output is checked like
    // the rest.
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"show"}, {"export"}, {"export", "-"}, {"get", "glass-mode"}, {"info"},
             {"--help"}, {"help", "set"}, {"diff", File("d.json", SettingsFile("\"glass-mode\": true"))}}) {
        std::istringstream in;
        std::ostream out(&full);
        std::ostringstream err;
        brevinctl::Io io{in, out, err, false};
        const int rc = brevinctl::Run(args, io);
        ReleaseDevice();
        EXPECT_EQ(rc, brevinctl::kCannotWrite) << args[0];
        EXPECT_NE(err.str().find("cannot write to standard output"), std::string::npos)
            << args[0] << ": " << err.str();
    }
    // The program itself, its standard output on /dev/full.
    for (const char* args : {"--help", "help export", "--version"}) {
        // Writing to /dev/full fails with "no space left", but buffered output meets that only
        // when it is flushed. So the program has to flush and check before it chooses its exit
        // code. Standard error is dropped, since only the code is looked at.
        const std::string command =
            std::string(BREVINCTL_PATH) + " " + args + " >/dev/full 2>/dev/null";
        const int status = std::system(command.c_str());
        ASSERT_TRUE(WIFEXITED(status)) << args;
        EXPECT_EQ(WEXITSTATUS(status), brevinctl::kCannotWrite) << args;
    }
}

// A value a script gave that the window would change is named, and --strict
// refuses it; diff and --dry-run list every byte that changes, also as JSON.
TEST_F(Cli, AdjustedValuesAreNamedAndStrictRefusesThem) {
    sim::VirtualMouse& mouse = Mouse();
    Result r = Ctl({"set", "cpi.stage1.x=825"});
    EXPECT_EQ(r.rc, 0);
    // CPI values go in steps of 50, and one halfway between two steps goes up: 825 becomes 850. It
    // is a note, not an error, so the exit code is 0.
    EXPECT_NE(r.err.find("cpi.stage1.x: 825 becomes 850"), std::string::npos) << r.err;
    EXPECT_EQ(Decoded(mouse.Block()).cpiStages[0].x, 850);
    sim::World::ClearCalls();
    const std::string file = File("round.json", SettingsFile("\"cpi.stage2.x\": 1225"));
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"set", "--strict", "cpi.stage1.x=1025"}, {"import", "--strict", file},
             {"diff", "--strict", file}}) {
        r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kBadInput) << args[0];
        EXPECT_NE(r.err.find("becomes"), std::string::npos) << args[0] << ": " << r.err;
    }
    EXPECT_TRUE(NoChangeTried());
    // Still the value of the first set: with --strict the whole command is refused, and the
    // rounded value isn't stored either.
    EXPECT_EQ(Decoded(mouse.Block()).cpiStages[0].x, 850);
    EXPECT_EQ(Ctl({"set", "--strict", "cpi.stage1.x=1000"}).rc, 0) << "a value kept as given";
}

TEST_F(Cli, DiffListsEveryChangedByteAndCanExitOnADifference) {
    MouseConfig left = Defaults();  // left-handed: the left button mutes
    StoreAction(left.buttons[0], *EncodeChoice(command::kMute));
    StoreAction(left.buttons[1], *EncodeChoice(command::kLeftClick));
    sim::Scenario s;
    s.block = BlockOf(left);
    Mouse(s);
    const std::string file = File("right.json", SettingsFile("\"button.right\": \"right-click\""));
    // The file names the right button only. Giving it right-click ends left-handed mode, which
    // also turns entry 0 from mute back to left-click, so the comparison has to report a byte that
    // the file does not mention.
    Result r = Ctl({"diff", file});
    EXPECT_EQ(r.rc, 0);
    EXPECT_NE(r.out.find("button.right: left-click -> right-click\n"), std::string::npos) << r.out;
    EXPECT_NE(r.out.find("byte 56 buttons[0].actionCode"), std::string::npos)
        << "entry 0, which no view shows once right-handed:\n" << r.out;
    EXPECT_EQ(Ctl({"import", "--dry-run", file}).out, r.out);
    // A difference alone is no failure, as the 0 above shows; with --exit-code it gets a code of
    // its own that a script can test.
    EXPECT_EQ(Ctl({"diff", "--exit-code", file}).rc, brevinctl::kDiffers);
    // As JSON: every changed byte, the shown settings with before and after.
    r = Ctl({"diff", "--json", file});
    EXPECT_EQ(r.rc, 0);
    // Parsed first, since the text searches below would also succeed in output that is not valid
    // JSON.
    const auto [doc, error] = json::Parse(r.out);
    ASSERT_TRUE(doc) << error.message << "\n" << r.out;
    EXPECT_NE(r.out.find("{\"setting\": \"button.right\", \"before\": \"left-click\", \"after\": "
                         "\"right-click\"}"),
              std::string::npos)
        << r.out;
    EXPECT_NE(r.out.find("{\"offset\": 56, \"field\": \"buttons[0].actionCode\", \"setting\": "
                         "\"button.left\", \"shown\": true"),
              std::string::npos)
        << r.out;
    EXPECT_EQ(Ctl({"set", "--dry-run", "--json", "button.right=right-click"}).out, r.out);
    EXPECT_TRUE(NoChangeTried());
    // Nothing to change: exit 0, an empty list.
    ASSERT_EQ(Ctl({"import", file}).rc, 0);
    EXPECT_EQ(Ctl({"diff", "--exit-code", file}).rc, 0);
    // With nothing to change the output is still a complete document with both lists, so a reader
    // needs no special case.
    EXPECT_EQ(Ctl({"diff", "--json", file}).out, "{\n  \"changes\": [],\n  \"bytes\": []\n}\n");
}

// While another program holds the mouse, a command says who and, with
// --wait, gives up after that long on the mouse's clock.
TEST_F(Cli, AHeldMouseIsNamedAndWaitBoundsTheWait) {
    sim::VirtualMouse& mouse = Mouse();
    LockHolder holder;
    ASSERT_TRUE(holder.Start(mouse.PathOf(Collection::Config), "mouse-tuner", 60));
    sim::World::ClearCalls();
    for (const auto& args : std::vector<std::vector<std::string>>{
             {"show", "--wait", "2"}, {"set", "--wait=0.5", "glass-mode=on"},
             {"reset", "--yes", "--wait", "0"}, {"export", "--wait", "1"}}) {
        const std::uint64_t start = sim::VirtualClock::Now();
        const Result r = Ctl(args);
        EXPECT_EQ(r.rc, brevinctl::kTransfer) << args[0] << ": " << r.err;
        EXPECT_NE(r.err.find("waiting for mouse-tuner (process " + std::to_string(holder.Pid())),
                  std::string::npos)
            << r.err;
        EXPECT_NE(r.err.find("the mouse stayed busy: mouse-tuner"), std::string::npos) << r.err;
        // Measured on the virtual clock, in milliseconds. One bound serves all rows: 2000 is the
        // longest wait asked for, and the others ask for 500, 0 and 1000.
        EXPECT_LE(sim::VirtualClock::Now() - start, 2000u) << args[0];
    }
    EXPECT_TRUE(sim::CallsOf(sim::Op::Send).empty()) << "nothing was asked of the mouse";
    holder.Release();
    EXPECT_EQ(Ctl({"show", "--wait", "2"}).rc, 0);
}

// Text from a file reaches the terminal inert.
TEST_F(Cli, ControlCharactersFromFilesAreShownEscaped) {
    Mouse();
    // The file itself has only plain escapes; they turn into control characters when the JSON is
    // parsed. U+009B is the two bytes C2 9B in UTF-8, which is why the message must show it as two
    // escapes.
    const std::string file =
        File("esc.json", SettingsFile("\"\\u001b[2Jdpi\\u009b\": 1,\n\"glass-mode\": \"\\u0007\""));
    const Result r = Ctl({"import", file});
    EXPECT_EQ(r.rc, brevinctl::kBadInput);
    EXPECT_NE(r.err.find("\\x1b[2Jdpi\\xc2\\x9b: unknown setting"), std::string::npos) << r.err;
    // The cast matters where char is signed: a byte from 0x80 up would be negative there and would
    // wrongly count as a control character.
    for (const char c : r.err) EXPECT_TRUE(c == '\n' || (unsigned char)c >= 0x20) << int(c);
    // The same rule holds for a name typed on the command line and repeated in the message.
    EXPECT_EQ(Ctl({"get", "\x1b]0;title\x07"}).err.find('\x1b'), std::string::npos);
}

}  // namespace

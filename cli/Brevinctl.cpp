#include "cli/Brevinctl.h"
#include "cli/RateCommand.h"

#include <algorithm>
#include <climits>
#include <cstdio>
#include <fstream>
#include <istream>
#include <map>
#include <optional>
#include <ostream>
#include <unistd.h>

#include "config/MouseConfig.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "device/MouseLock.h"
#include "platform/SingleInstance.h"
#include "settings/Json.h"
#include "settings/SettingsFile.h"

namespace brevinctl {
namespace {

using settings_file::Shown;

constexpr const char* kVersionText = "brevinctl 1.11";

struct Command {
    std::string name;
    std::vector<std::string> operands;
    bool json = false;
    bool dryRun = false;
    bool yes = false;
    bool help = false;
    std::optional<std::string> seconds;  // rate --seconds N
};

int Fail(Io& io, int code, const std::string& line) {
    io.err << "brevinctl: " << line << "\n";
    return code;
}

std::string Hex4(unsigned v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", v & 0xFFFFu);
    return buffer;
}

std::string MouseId() { return Hex4(kVendorId) + ":" + Hex4(kProductId); }

// The udev rule that grants access, beside the program (a package's place)
// or where this build installs it: the advice the window gives.
std::string InstalledRulePath() {
    char self[PATH_MAX] = {};
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, std::size_t(n));
        dir = dir.substr(0, dir.rfind('/'));
        const std::string beside = dir + "/../" BREVIN_UDEV_RULE_RELATIVE_PATH;
        if (::access(beside.c_str(), F_OK) == 0) {
            char real[PATH_MAX] = {};
            if (::realpath(beside.c_str(), real) != nullptr) return real;
        }
    }
    return BREVIN_UDEV_RULE_PATH;
}

std::vector<std::string> AccessAdvice(const std::string& node) {
    const std::string rule = InstalledRulePath();
    const bool installed = ::access(rule.c_str(), F_OK) == 0;
    const bool active = installed && (rule.starts_with("/usr/lib/udev/rules.d/") ||
                                      rule.starts_with("/lib/udev/rules.d/") ||
                                      rule.starts_with("/etc/udev/rules.d/"));
    std::vector<std::string> lines{"no access to the mouse: it is plugged in, but this user may "
                                   "not open " + node};
    if (active)
        lines.push_back("the udev rule that grants access is installed (" + rule +
                        "): unplug the mouse and plug it in again");
    else if (installed)
        lines.push_back("install the udev rule that grants access, then unplug the mouse and "
                        "plug it in again: sudo cp " + rule + " /etc/udev/rules.d/");
    else
        lines.push_back("copy the udev rule " + rule.substr(rule.rfind('/') + 1) +
                        " that comes with the tool into /etc/udev/rules.d/, then unplug the "
                        "mouse and plug it in again");
    lines.push_back("the rule grants access to the user logged in at this computer");
    return lines;
}

int OpenMouse(Io& io) {
    if (FindDevice(kProductId)) return kOk;
    if (!accessDeniedPath.empty()) {
        const std::vector<std::string> advice = AccessAdvice(accessDeniedPath);
        for (const std::string& line : advice) io.err << "brevinctl: " << line << "\n";
        return kNoAccess;
    }
    return Fail(io, kNoMouse, "no mouse found (USB " + MouseId() + ")");
}

// True while the window runs in this session: it holds its single-instance
// lock. Probed without keeping it, so a window that starts now still starts.
bool WindowOpen() {
    SingleInstanceLock probe;
    return probe.Acquire(kToolInstanceName) == SingleInstanceLock::State::HeldElsewhere;
}

int ReadMouse(Io& io, MouseConfig& config) {
    if (ReadConfig() != kResultOk)
        return Fail(io, kTransfer, "reading the settings failed (the mouse did not answer or "
                                   "stayed busy)");
    ParseConfigBlock(rawConfigBlock, config);
    return kOk;
}

int WriteMouse(Io& io, const MouseConfig& config) {
    workingConfig = config;
    // As APPLY: three attempts, each giving the mouse a little longer.
    for (unsigned attempt = 0; attempt < 3; ++attempt)
        if (WriteConfig(static_cast<std::uint16_t>(300 + 50 * attempt)) == kResultOk) return kOk;
    return Fail(io, kTransfer, "writing the settings failed (the mouse did not confirm them)");
}

std::vector<std::string> Differences(const MouseConfig& before, const MouseConfig& after) {
    std::map<std::string_view, std::string> old;
    for (const Shown& s : settings_file::ShownSettings(before))
        old[s.name] = settings_file::ToText(s.value);
    std::vector<std::string> lines;
    for (const Shown& s : settings_file::ShownSettings(after)) {
        const std::string now = settings_file::ToText(s.value);
        const auto it = old.find(s.name);
        if (it == old.end())
            lines.push_back(std::string(s.name) + ": (not shown) -> " + now);
        else if (it->second != now)
            lines.push_back(std::string(s.name) + ": " + it->second + " -> " + now);
    }
    return lines;
}

bool SameBlock(const MouseConfig& a, const MouseConfig& b) {
    ConfigBlock x{}, y{};
    SerializeConfigBlock(a, x);
    SerializeConfigBlock(b, y);
    return x == y;
}

int ReportProblems(Io& io, const std::string& where,
                   const std::vector<settings_file::Problem>& problems) {
    // Enough to find the faults; a file of nothing but faults would flood the terminal.
    constexpr std::size_t kShown = 20;
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        io.err << "brevinctl: " << where << (where.empty() ? "" : ":") << problems[i].Format()
               << "\n";
    if (problems.size() > kShown)
        io.err << "brevinctl: " << where << (where.empty() ? "" : ": ")
               << problems.size() - kShown << " more problems\n";
    return kBadInput;
}

// Reads, changes and (unless a dry run) writes, all under one hold of the
// mouse's lock: no other program writes between the read and the write.
int Change(Io& io, const Command& c, const std::vector<settings_file::Change>& changes,
           const std::string& where) {
    if (!c.dryRun && WindowOpen())
        return Fail(io, kWindowOpen, "the window is open: close it to change settings from here "
                                     "(it would show settings the mouse no longer holds)");
    if (const int rc = OpenMouse(io)) return rc;
    if (MouseLockHeldElsewhere(devicePath))
        io.err << "brevinctl: waiting for another program to finish with the mouse\n";
    const MouseLockGuard mouse;
    MouseConfig before{};
    if (const int rc = ReadMouse(io, before)) return rc;
    const settings_file::Applied applied = settings_file::Apply(before, changes);
    if (!applied.errors.empty()) return ReportProblems(io, where, applied.errors);
    for (const settings_file::Problem& note : applied.notes)
        io.err << "brevinctl: " << where << (where.empty() ? "" : ":") << note.Format() << "\n";
    if (c.dryRun) {
        for (const std::string& line : Differences(before, applied.config)) io.out << line << "\n";
        return kOk;
    }
    if (SameBlock(before, applied.config)) return kOk;  // nothing to write
    return WriteMouse(io, applied.config);
}

// The settings file text from standard input or a file.
settings_file::Parsed ReadInput(Io& io, const std::string& name) {
    if (name != "-") return settings_file::ReadSettingsFile(name, kVendorId, kProductId);
    std::string bytes;
    char buffer[65536];
    while (bytes.size() <= settings_file::kMaxFileBytes && io.in.read(buffer, sizeof buffer))
        bytes.append(buffer, sizeof buffer);
    if (bytes.size() <= settings_file::kMaxFileBytes) bytes.append(buffer, std::size_t(io.in.gcount()));
    return settings_file::ParseSettingsText(bytes, kVendorId, kProductId);
}

int Info(Io& io, const Command& c) {
    if (const int rc = OpenMouse(io)) return rc;
    FirmwareVersionReply reply;
    if (ReadFirmwareVersion(reply) != kResultOk)
        return Fail(io, kTransfer, "reading the firmware version failed");
    const std::string firmware = FormatFirmwareVersion(reply.Version());
    const bool window = WindowOpen();
    if (c.json) {
        io.out << "{\n  \"mouse\": \"" << MouseId() << "\",\n  \"path\": "
               << json::Quote(devicePath) << ",\n  \"firmware\": " << json::Quote(firmware)
               << ",\n  \"access\": \"read-write\",\n  \"window-open\": "
               << (window ? "true" : "false") << "\n}\n";
        return kOk;
    }
    io.out << "Mouse:     " << MouseId() << " at " << devicePath << "\n"
           << "Firmware:  " << firmware << "\n"
           << "Access:    read and write\n"
           << "Window:    " << (window ? "open (brevinctl only reads meanwhile)" : "not running")
           << "\n";
    return kOk;
}

int Show(Io& io, const Command& c) {
    if (const int rc = OpenMouse(io)) return rc;
    MouseConfig config{};
    if (const int rc = ReadMouse(io, config)) return rc;
    if (c.json) {
        io.out << settings_file::WriteSettingsFile(config, kVendorId, kProductId);
        return kOk;
    }
    const std::vector<Shown> shown = settings_file::ShownSettings(config);
    std::size_t width = 0;
    for (const Shown& s : shown) width = std::max(width, s.name.size());
    for (const Shown& s : shown)
        io.out << s.name << std::string(width + 2 - s.name.size(), ' ')
               << settings_file::ToText(s.value) << "\n";
    return kOk;
}

int Get(Io& io, const Command& c) {
    if (c.operands.empty()) return Fail(io, kUsage, "get: name a setting (brevinctl --help)");
    for (const std::string& name : c.operands)
        if (settings_file::FindSetting(name) == nullptr)
            return Fail(io, kBadInput, name + ": unknown setting (brevinctl --help lists them)");
    if (const int rc = OpenMouse(io)) return rc;
    MouseConfig config{};
    if (const int rc = ReadMouse(io, config)) return rc;
    const std::vector<Shown> shown = settings_file::ShownSettings(config);
    int rc = kOk;
    for (const std::string& name : c.operands) {
        const auto it = std::find_if(shown.begin(), shown.end(),
                                     [&](const Shown& s) { return s.name == name; });
        if (it == shown.end()) {
            rc = Fail(io, kBadInput, name + ": not in effect now (glass-mode, an SPDT mode or "
                                            "the handedness hides it; see show)");
            continue;
        }
        io.out << (c.json ? settings_file::ToJson(it->value) : settings_file::ToText(it->value))
               << "\n";
    }
    return rc;
}

int Set(Io& io, const Command& c) {
    if (c.operands.empty()) return Fail(io, kUsage, "set: give NAME=VALUE (brevinctl --help)");
    std::vector<settings_file::Change> changes;
    std::vector<settings_file::Problem> problems;
    for (const std::string& text : c.operands) {
        settings_file::Problem problem;
        if (auto change = settings_file::ParseAssignment(text, problem))
            changes.push_back(std::move(*change));
        else
            problems.push_back(problem);
    }
    if (!problems.empty()) return ReportProblems(io, "", problems);
    return Change(io, c, changes, "");
}

int Import(Io& io, const Command& c, bool diffOnly) {
    if (c.operands.size() != 1)
        return Fail(io, kUsage, c.name + ": give one FILE, or - for standard input");
    const std::string& name = c.operands[0];
    const std::string where = name == "-" ? "<stdin>" : name;
    const settings_file::Parsed parsed = ReadInput(io, name);
    if (!parsed.errors.empty()) return ReportProblems(io, where, parsed.errors);
    Command run = c;
    run.dryRun = c.dryRun || diffOnly;
    return Change(io, run, parsed.changes, where);
}

int Export(Io& io, const Command& c) {
    if (c.operands.size() > 1) return Fail(io, kUsage, "export: give at most one FILE");
    const std::string name = c.operands.empty() ? "-" : c.operands[0];
    if (const int rc = OpenMouse(io)) return rc;
    MouseConfig config{};
    if (const int rc = ReadMouse(io, config)) return rc;
    const std::string text = settings_file::WriteSettingsFile(config, kVendorId, kProductId);
    if (name == "-") {
        io.out << text;
        return kOk;
    }
    // Written beside the target and renamed over it: never half a file.
    const std::string temporary = name + ".tmp";
    {
        std::ofstream file(temporary, std::ios::binary | std::ios::trunc);
        file << text;
        file.flush();
        if (!file) {
            std::remove(temporary.c_str());
            return Fail(io, kBadInput, name + ": cannot write the file");
        }
    }
    if (std::rename(temporary.c_str(), name.c_str()) != 0) {
        std::remove(temporary.c_str());
        return Fail(io, kBadInput, name + ": cannot write the file");
    }
    return kOk;
}

int Reset(Io& io, const Command& c) {
    if (WindowOpen())
        return Fail(io, kWindowOpen, "the window is open: close it to reset the mouse from here");
    if (!c.yes) {
        if (!io.inIsTerminal)
            return Fail(io, kUsage, "reset: not on a terminal, so give --yes to confirm");
        io.out << "Reset the mouse to its factory settings? [y/N] " << std::flush;
        std::string answer;
        std::getline(io.in, answer);
        if (answer != "y" && answer != "Y" && answer != "yes")
            return Fail(io, kNotConfirmed, "reset: not confirmed; nothing was changed");
    }
    if (const int rc = OpenMouse(io)) return rc;
    const MouseLockGuard mouse;
    ResetToFactoryDefaults();
    // The mouse does not report on a reset; a read afterwards shows it is back.
    MouseConfig after{};
    return ReadMouse(io, after);
}

std::optional<Command> ParseArgs(Io& io, const std::vector<std::string>& args, int& rc) {
    Command c;
    bool operandsOnly = false;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (!operandsOnly && a == "--") {
            operandsOnly = true;
        } else if (!operandsOnly && a.size() > 1 && a[0] == '-') {
            if (a == "--json") c.json = true;
            else if (a == "--dry-run" || a == "-n") c.dryRun = true;
            else if (a == "--yes" || a == "-y") c.yes = true;
            else if (a == "--help" || a == "-h") c.help = true;
            else if (a == "--version") c.name = c.name.empty() ? "--version" : c.name;
            else if (a.starts_with("--seconds=")) c.seconds = a.substr(10);
            else if (a == "--seconds") {
                if (i + 1 == args.size()) {
                    rc = Fail(io, kUsage, "--seconds: give a number of seconds");
                    return std::nullopt;
                }
                c.seconds = args[++i];
            }
            else {
                rc = Fail(io, kUsage, "unknown option " + a + " (brevinctl --help)");
                return std::nullopt;
            }
        } else if (c.name.empty()) {
            c.name = a;
        } else {
            c.operands.push_back(a);
        }
    }
    return c;
}

int RateCmd(Io& io, const Command& c) {
    if (!c.operands.empty()) return Fail(io, kUsage, "rate: takes no argument (brevinctl --help)");
    RateOptions options;
    options.json = c.json;
    if (c.seconds) {
        const std::string& text = *c.seconds;
        const bool digits = !text.empty() && text.size() <= 3 &&
                            text.find_first_not_of("0123456789") == std::string::npos;
        const unsigned n = digits ? unsigned(std::stoul(text)) : 0;
        if (n < 1 || n > 600)
            return Fail(io, kUsage, "--seconds: give a whole number from 1 to 600, not " + text);
        options.seconds = n;
    }
    if (const int rc = OpenMouse(io)) return rc;
    return Rate(options, io);
}

}  // namespace

std::string HelpText() {
    std::string text =
        "Usage: brevinctl COMMAND [OPTION...] [ARGUMENT...]\n"
        "Show, change, save and load the settings of the Brevin 8K mouse.\n"
        "\n"
        "Commands:\n"
        "  info                 the mouse found, its firmware version and access\n"
        "  show [--json]        every setting, aligned; --json prints a settings file\n"
        "  get NAME...          the value of each named setting\n"
        "  set NAME=VALUE...    change settings: one read, then one write for all\n"
        "  export [FILE]        save the settings to FILE (default: - for standard output)\n"
        "  import FILE          load a settings file into the mouse (- for standard input)\n"
        "  diff FILE            what importing FILE would change\n"
        "  reset                return the mouse to its factory settings (asks first)\n"
        "  rate [--seconds N]   while you move the mouse: the USB link, the polling rate\n"
        "                       set and the reports a second the computer receives\n"
        "  help                 this text\n"
        "\n"
        "Options:\n"
        "  --json               machine-readable output (show, get, info, rate)\n"
        "      --seconds N      rate: count for N seconds, 1 to 600 (default 5)\n"
        "  -n, --dry-run        set and import: check and show the changes, write nothing\n"
        "  -y, --yes            reset: do not ask (needed when not on a terminal)\n"
        "  -h, --help           show this help and exit\n"
        "      --version        show the version and exit\n"
        "\n"
        "Settings (names for get and set, keys of settings files):\n";
    for (const settings_file::SettingInfo& s : settings_file::AllSettings()) {
        std::string line = "  " + std::string(s.name);
        line += std::string(line.size() < 29 ? 29 - line.size() : 1, ' ');
        const bool action = s.name.starts_with("button.");
        text += line + (action ? std::string("an action (below)") : std::string(s.allowed)) + "\n";
    }
    text +=
        "\n"
        "Actions of the buttons:\n"
        "  left-click, right-click, middle-click, forward, back, scroll-up, scroll-down,\n"
        "  play-pause, next, previous, mute, volume-up, volume-down, browser, explorer,\n"
        "  cpi-loop, disable;\n"
        "  key:[Ctrl+][Shift+][Alt+][Win+]CODE, a key by its position, CODE a W3C UI\n"
        "  Events key code (KeyQ, Digit1, F13, NumpadEnter, IntlBackslash, ShiftLeft);\n"
        "  fixed-cpi:X or fixed-cpi:XxY (50..30000), except on the wheel.\n"
        "button.left is shown, and may be set, only while left-handed (button.right is\n"
        "left-click). A setting the window does not show (polling-rate under\n"
        "glass-mode, a multiclick filter under an SPDT mode) is left out of files.\n"
        "\n"
        "Settings files are JSON: \"format\" \"brevin-mouse-settings\", \"version\" 1, \"mouse\"\n"
        "\"VVVV:PPPP\" and \"settings\", an object of the settings above, one per line. A\n"
        "file may hold some settings only; the others stay as they are. show --json and\n"
        "export print this format, and its keys and values stay stable within version 1.\n"
        "get --json prints each value as a JSON value, one per line; info --json prints\n"
        "an object with \"mouse\", \"path\", \"firmware\", \"access\" and \"window-open\";\n"
        "rate --json an object with \"link\", \"rate-set-hz\", \"received-hz\" (the last\n"
        "second of movement), \"average-hz\" (all of it), \"reports\", \"moving-seconds\"\n"
        "and \"verdict\" (as-set, capped, lost). rate reads a copy of the motion reports\n"
        "and changes nothing; pauses in movement are not counted as lost reports.\n"
        "Values are checked whole before anything is written; on any error nothing\n"
        "changes. While the configuration window runs, brevinctl only reads.\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  reset was not confirmed; nothing was changed\n"
        "  2  usage error: unknown command or option, missing argument\n"
        "  3  no mouse is plugged in\n"
        "  4  no access: the mouse is there but this user may not open it\n"
        "  5  a read or write failed, or the mouse stayed busy\n"
        "  6  a bad settings file or value; nothing was changed\n"
        "  7  the configuration window is open; brevinctl does not write meanwhile\n"
        "  8  rate: too few motion reports came; move the mouse while it counts\n";
    return text;
}

int Run(const std::vector<std::string>& args, Io& io) {
    int rc = kOk;
    const std::optional<Command> parsed = ParseArgs(io, args, rc);
    if (!parsed) return rc;
    const Command& c = *parsed;
    if (c.name == "--version") {
        io.out << kVersionText << "\n";
        return kOk;
    }
    if (c.help || c.name == "help") {
        io.out << HelpText();
        return kOk;
    }
    if (c.name.empty()) {
        io.err << HelpText();
        return kUsage;
    }
    if (c.name == "info") return Info(io, c);
    if (c.name == "show") return Show(io, c);
    if (c.name == "get") return Get(io, c);
    if (c.name == "set") return Set(io, c);
    if (c.name == "export") return Export(io, c);
    if (c.name == "import") return Import(io, c, false);
    if (c.name == "diff") return Import(io, c, true);
    if (c.name == "reset") return Reset(io, c);
    if (c.name == "rate") return RateCmd(io, c);
    return Fail(io, kUsage, "unknown command " + c.name + " (brevinctl --help)");
}

}  // namespace brevinctl

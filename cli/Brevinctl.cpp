// The grammar of brevinctl: one parser per command (CLI11), every option a
// command does not declare a usage error, the help texts, and what commands
// share (messages, standard output, the mouse and its lock).
#include "cli/Brevinctl.h"

#include <CLI/CLI.hpp>
#include <algorithm>
#include <cerrno>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ostream>
#include <unistd.h>

#include "cli/Command.h"
#include "device/DeviceLink.h"
#include "settings/Json.h"
#include "settings/SettingsFile.h"

namespace brevinctl {
namespace {

constexpr const char* kVersionText = "brevinctl 1.11";

// The mask keeps the value to 16 bits, so four digits and the terminator fit: 0x5 gives "0005".
std::string Hex4(unsigned v) {
    char buffer[8];
    std::snprintf(buffer, sizeof buffer, "%04x", v & 0xFFFFu);
    return buffer;
}

// The udev rule that grants access, beside the program (a package's place)
// or where this build installs it: the advice the window gives.
std::string InstalledRulePath() {
    char self[PATH_MAX] = {};
    // readlink writes no terminator, so the string is built from the returned length.
    const ssize_t n = ::readlink("/proc/self/exe", self, sizeof self - 1);
    if (n > 0) {
        std::string dir(self, std::size_t(n));
        dir = dir.substr(0, dir.rfind('/'));
        const std::string beside = dir + "/../" BREVIN_UDEV_RULE_RELATIVE_PATH;
        if (::access(beside.c_str(), F_OK) == 0) {
            char real[PATH_MAX] = {};
            // Resolving the ".." matters to AccessAdvice, which compares the start of the path:
            // /usr/bin/../lib/udev/rules.d/x would not match, /usr/lib/udev/rules.d/x does.
            if (::realpath(beside.c_str(), real) != nullptr) return real;
        }
    }
    // Also reached when the program's own path cannot be read or resolved. This path is not
    // checked for existence here; AccessAdvice does that.
    return BREVIN_UDEV_RULE_PATH;
}

// Returns separate lines because Fail escapes newlines. The middle line depends on where the rule
// file is: in a udev directory, replugging is enough; elsewhere on disk, it has to be copied
// first; not found, only its file name can be given.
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

// The long (else the short) names of a parser's options, for suggestions.
std::vector<std::string> OptionNames(const CLI::App& app) {
    std::vector<std::string> names;
    for (const CLI::Option* opt : app.get_options()) {
        // An option with both spellings contributes both, so a mistyped short or long form can
        // find its neighbour.
        for (const std::string& l : opt->get_lnames()) names.push_back("--" + l);
        for (const std::string& s : opt->get_snames()) names.push_back("-" + s);
    }
    return names;
}

std::vector<std::string> CommandNames() {
    std::vector<std::string> names;
    for (const CommandEntry& entry : Commands()) names.emplace_back(entry.name);
    return names;
}

// Gives an empty string when nothing is close. Otherwise the text starts with "; ", so callers
// append it straight to a message without testing it.
std::string Suggestion(const std::string& word, const std::vector<std::string>& candidates) {
    const std::string close = settings_file::Closest(word, candidates);
    return close.empty() ? std::string() : "; did you mean " + close + "?";
}

// The parser of one command with its help flag, as Run and the help text build it.
struct Declared {
    // Owned by the parent parser, so it is valid only as long as that parent lives.
    CLI::App* app = nullptr;
    // What the entry's declare returned; Run calls it once parsing and the checks after it have
    // succeeded.
    Runner run;
    bool help = false;
};

// The help flag is bound to d.help by reference: d must stay at its address until parsing is over.
void Declare(CLI::App& parent, const CommandEntry& entry, Declared& d) {
    d.app = parent.add_subcommand(std::string(entry.name), std::string(entry.summary));
    d.app->set_help_flag();  // our own, below: the help text is ours
    d.app->add_flag("-h,--help", d.help, "show this command's help and exit");
    d.run = entry.declare(*d.app);
    // Left over by the parser is reported by Run, with a suggestion.
    d.app->allow_extras();
}

// `first` then `words`, broken into lines of at most 79 columns, each line
// after the first indented by `indent`.
std::string Wrapped(std::string first, const std::string& words, std::size_t indent) {
    std::string out;
    std::string line = std::move(first);
    std::size_t start = 0;
    // True while the line holds only its prefix or indent. The next word then goes on without a
    // space and without a break, so a word too long for the line is still placed rather than
    // preceded by an empty line.
    bool fresh = true;
    while (start < words.size()) {
        std::size_t end = words.find(' ', start);
        if (end == std::string::npos) end = words.size();
        const std::string word = words.substr(start, end - start);
        // The 1 is the space before the word: with 70 columns used, a word of 8 still fits (79)
        // and one of 9 moves to the next line.
        if (!fresh && line.size() + 1 + word.size() > 79) {
            out += line + "\n";
            line = std::string(indent, ' ');
            fresh = true;
        }
        line += (fresh ? "" : " ") + word;
        fresh = false;
        start = end + 1;
    }
    return out + line + "\n";
}

// The pointer refers to the entry in Commands() itself, not to a copy; null means there is no such
// command.
const CommandEntry* FindCommand(std::string_view name) {
    for (const CommandEntry& entry : Commands())
        if (entry.name == name) return &entry;
    return nullptr;
}

// The first argument the parser left over, or empty ("--" ends the options
// and is no argument).
std::string FirstLeftOver(const CLI::App& app) {
    for (const std::string& a : app.remaining())
        if (a != "--") return a;
    return {};
}

}  // namespace

// Prints one line and hands the code back, so that callers can write "return Fail(...)". The text
// goes through Printable, so a newline inside an argument or file name cannot start a second line.
// With kOk it serves for plain notices, as in MouseHold.
int Fail(Io& io, int code, const std::string& line) {
    io.err << "brevinctl: " << Printable(line) << "\n";
    return code;
}

// Makes text fit for a terminal: control bytes and bytes that are not valid UTF-8 become \xNN,
// other characters pass unchanged. A backslash passes too, so the result cannot be turned back
// into the input unambiguously.
std::string Printable(std::string_view text) {
    std::string out;
    const auto escape = [&out](unsigned char byte) {
        char buffer[8];
        std::snprintf(buffer, sizeof buffer, "\\x%02x", byte);
        out += buffer;
    };
    for (std::size_t i = 0; i < text.size();) {
        const auto byte = static_cast<unsigned char>(text[i]);
        // Tab and newline count as control bytes here: a newline comes out as \x0a.
        if (byte < 0x20 || byte == 0x7F) {
            escape(byte);
            ++i;
            continue;
        }
        if (byte < 0x80) {
            out += char(byte);
            ++i;
            continue;
        }
        // A whole UTF-8 sequence passes, except a C1 control (U+0080..U+009F).
        const std::size_t length = byte >= 0xF0 ? 4 : byte >= 0xE0 ? 3 : byte >= 0xC2 ? 2 : 0;
        std::size_t bad = 0;
        // Length 0 marks bytes that cannot begin a sequence (0x80 to 0xC1). The bounds test comes
        // before the substr, so a sequence cut off by the end of the text is escaped, and text[i +
        // 1] is read only when it exists. C2 85 is escaped as a C1 control, while C2 A0 passes.
        if (length != 0 && i + length <= text.size() &&
            json::IsUtf8(text.substr(i, length), &bad) &&
            !(byte == 0xC2 && static_cast<unsigned char>(text[i + 1]) < 0xA0)) {
            out += text.substr(i, length);
            i += length;
            continue;
        }
        // Gives up a single byte, so a good character after a broken start survives: E2 41 becomes
        // \xe2A.
        escape(byte);
        ++i;
    }
    return out;
}

// Writes the text as it is, without Printable. A true result does not mean the data has arrived,
// since the stream may still buffer it; Run's finish flushes and checks again.
bool Print(Io& io, std::string_view text) {
    io.out.write(text.data(), std::streamsize(text.size()));
    return bool(io.out);
}

// The option writes into wait.seconds during parsing, so wait has to outlive the parser's run.
// Left unset, it means no limit, which is different from an explicit 0. The upper bound of one day
// is 86,400,000 ms, which fits the unsigned value MouseHold passes on.
void AddWaitOption(CLI::App& app, MouseWait& wait) {
    app.add_option("--wait", wait.seconds,
                   "while another program uses the mouse, wait at most SECONDS (default: "
                   "until it is done), then exit 5")
        ->type_name("SECONDS")
        ->check(CLI::Range(0.0, 86400.0));
}

// The caller supplies the description because the JSON differs from command to command.
void AddJsonOption(CLI::App& app, bool& json, const std::string& what) {
    app.add_flag("--json", json, what);
}

int OpenMouse(Io& io) {
    if (FindDevice(kProductId)) return kOk;
    // Tells a mouse that is there but may not be opened from no mouse at all; the two have
    // different exit codes.
    if (!accessDeniedPath.empty()) {
        for (const std::string& line : AccessAdvice(accessDeniedPath)) Fail(io, kNoAccess, line);
        return kNoAccess;
    }
    return Fail(io, kNoMouse, "no mouse found (USB " + Hex4(kVendorId) + ":" + Hex4(kProductId) +
                                  ")");
}

// Takes the lock in two steps: a try without waiting, then, if the mouse is busy, a notice and the
// real wait. A constructor has no return value, so a timeout shows only in Held(), which the
// caller has to check.
MouseHold::MouseHold(Io& io, const MouseWait& wait) {
    // With a zero wait a free mouse is taken at once, and no notice is printed.
    guard_.emplace(0u);
    if (guard_->Held()) return;
    guard_.reset();
    // Looked up once, after the failed try. The holder may be gone or unknown by then, hence the
    // fallback wording; the timeout message reuses this name.
    const std::optional<MouseLockHolder> holder = FindMouseLockHolder(devicePath);
    const std::string who = holder ? DescribeMouseLockHolder(*holder) : "another program";
    // Tests whether a limit was given, not its value: --wait 0 goes on to the limited branch.
    if (!wait.seconds) {
        Fail(io, kOk, "waiting for " + who + ", which is using the mouse (--wait SECONDS sets a "
                      "limit)");
        guard_.emplace();
        return;
    }
    // %g drops needless zeros: 10 prints as "10", 2.5 as "2.5".
    char seconds[32];
    std::snprintf(seconds, sizeof seconds, "%g", *wait.seconds);
    Fail(io, kOk, "waiting for " + who + ", which is using the mouse (at most " +
                      std::string(seconds) + " s)");
    // Seconds become whole milliseconds, rounded: 2.5 gives 2500. With --wait 0 this is a second
    // immediate try.
    guard_.emplace(static_cast<unsigned>(std::lround(*wait.seconds * 1000.0)));
    if (!guard_->Held())
        Fail(io, kTransfer, "the mouse stayed busy: " + who + " still uses it after " +
                                std::string(seconds) + " s; nothing was done");
}

// Finds the mouse before asking for the lock, since MouseHold looks up the holder by devicePath.
// The hold goes to the caller, whose optional decides how long the mouse stays locked. After a
// timeout the optional is filled but holds nothing, so go by the return code.
int OpenAndHoldMouse(Io& io, const MouseWait& wait, std::optional<MouseHold>& hold) {
    if (const int rc = OpenMouse(io)) return rc;
    hold.emplace(io, wait);
    return hold->Held() ? kOk : kTransfer;
}

std::string HelpText() {
    std::string text =
        "Usage: brevinctl COMMAND [OPTION...] [ARGUMENT...]\n"
        "Show, change, save and load the settings of the Brevin 8K mouse.\n"
        "\n"
        "Commands:\n";
    for (const CommandEntry& entry : Commands()) {
        std::string line = "  " + std::string(entry.name);
        if (!entry.operands.empty()) line += " " + std::string(entry.operands);
        // Pads to column 23, where the summaries start; a longer entry still gets one space.
        line += std::string(line.size() < 23 ? 23 - line.size() : 1, ' ');
        text += line + std::string(entry.summary) + "\n";
    }
    text +=
        "\n"
        "Each command takes the options its help lists (brevinctl help COMMAND, or\n"
        "brevinctl COMMAND --help); any other option is a usage error.\n"
        "\n"
        "Options:\n"
        "      --json           show, get, info, diff, and set or import with --dry-run:\n"
        "                       machine-readable output\n"
        "  -n, --dry-run        set and import: show the changes, write nothing\n"
        "      --strict         set, import and diff: a value that would be changed\n"
        "                       (a CPI rounded to 50) is an error, not a note\n"
        "      --exit-code      diff: exit 1 when the file would change the mouse\n"
        "  -y, --yes            reset: do not ask (needed when not on a terminal)\n"
        "      --wait SECONDS   while another program uses the mouse, wait at most\n"
        "                       SECONDS, then exit 5 (default: wait until it is done)\n"
        "  -h, --help           show this help, or a command's, and exit\n"
        "      --version        show the version and exit\n"
        "\n"
        "Settings (names for get and set, keys of settings files):\n";
    for (const settings_file::SettingInfo& s : settings_file::AllSettings()) {
        std::string line = "  " + std::string(s.name);
        // Values start at column 29: "  polling-rate" has 14 characters and gets 15 spaces.
        line += std::string(line.size() < 29 ? 29 - line.size() : 1, ' ');
        // The actions are too many for one line, so button settings point to the section below.
        const bool action = s.name.starts_with("button.");
        text += line + (action ? std::string("an action (below)") : std::string(s.allowed)) + "\n";
    }
    // This part is fixed text, unlike the command and setting lists above, which come from their
    // tables. A new action or exit status has to be added here by hand.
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
        "A byte-order mark at the start of a file is accepted.\n"
        "get --json prints each value as a JSON value, one per line; info --json prints\n"
        "an object with \"mouse\", \"path\", \"firmware\", \"access\" and \"window-open\".\n"
        "diff --json and --dry-run --json print an object with \"changes\" (each\n"
        "setting's \"before\" and \"after\") and \"bytes\" (every byte of the mouse's block\n"
        "that changes, also those no setting shows).\n"
        "\n"
        "A file or set means what the same edit in the window means: a value the window\n"
        "would change (a CPI rounded to 50) is changed so and named on standard error.\n"
        "Values are checked whole before anything is written; on any error nothing\n"
        "changes. While the configuration window runs, for any user or session,\n"
        "brevinctl only reads. reset checks that the mouse holds the factory settings\n"
        "afterwards. Text from files is shown with control characters as \\xNN.\n"
        "\n"
        "Examples:\n"
        "  brevinctl show\n"
        "  brevinctl set polling-rate=2000 cpi.stage1.x=1600\n"
        "  brevinctl export backup.json\n"
        "  brevinctl diff --exit-code backup.json || brevinctl import backup.json\n"
        "  brevinctl reset --yes --wait 10\n"
        "\n"
        "Exit status:\n"
        "  0  success\n"
        "  1  reset was not confirmed (nothing was changed); diff --exit-code: the file\n"
        "     would change the mouse\n"
        "  2  usage error: unknown command or option, missing argument\n"
        "  3  no mouse is plugged in\n"
        "  4  no access: the mouse is there but this user may not open it\n"
        "  5  a read or write failed, a reset did not take, or the mouse stayed busy\n"
        "  6  a bad settings file or value; nothing was changed\n"
        "  7  the configuration window is open; brevinctl does not write meanwhile\n"
        "  8  a file or standard output could not be written\n"
        "  9  rate: too few motion reports came; move the mouse while it counts\n"
        "\n"
        "See also:\n"
        "  brevin-config, the configuration window; udev(7), for access to the mouse.\n";
    return text;
}

// Declares the command on a throwaway parser only to list its options; nothing is parsed and the
// runner is not called. An unknown name gives an empty string.
std::string CommandHelpText(const std::string& command) {
    const CommandEntry* entry = FindCommand(command);
    if (entry == nullptr) return {};
    CLI::App parent;
    Declared d;
    Declare(parent, *entry, d);
    std::string text = "Usage: brevinctl " + std::string(entry->name) + " [OPTION...]";
    if (!entry->operands.empty()) text += " " + std::string(entry->operands);
    text += "\n" + std::string(entry->summary) + "\n";
    if (!entry->details.empty()) text += "\n" + std::string(entry->details);
    text += "\nOptions:\n";
    for (const CLI::Option* opt : d.app->get_options()) {
        // Positional arguments are left out here; the entry's operands show them in the usage
        // line.
        if (!opt->nonpositional()) continue;
        std::string names;
        // Short names come first. An option without one starts with four spaces in place of "-x,
        // ", so that the long names line up.
        for (const std::string& s : opt->get_snames()) names += (names.empty() ? "-" : ", -") + s;
        for (const std::string& l : opt->get_lnames())
            names += (names.empty() ? "    --" : ", --") + l;
        // A flag takes no value and has type size 0, so it gets no type word.
        if (opt->get_type_size() != 0) {
            const std::string type = opt->get_type_name();
            names += " " + type.substr(0, type.find(':'));  // without the check's words
        }
        std::string line = "  " + names;
        // Descriptions start at column 24: "      --wait SECONDS" has 20 characters and gets 4
        // spaces. Names that reach the column get two spaces instead.
        line += std::string(line.size() < 24 ? 24 - line.size() : 2, ' ');
        text += Wrapped(line, opt->get_description(), 24);
    }
    text += "\nExamples:\n" + std::string(entry->examples);
    return text;
}

// Parses, then settles what was asked in a fixed order: parse errors, words left over at the top
// level, version and help, a missing command, words left over by the command, its help, and last
// the command itself. A usage error is thus reported before a command touches the mouse. The
// result is the exit code.
int Run(const std::vector<std::string>& args, Io& io) {
    CLI::App app("", "brevinctl");
    app.set_help_flag();
    bool help = false;
    bool version = false;
    app.add_flag("-h,--help", help);
    app.add_flag("--version", version);
    app.allow_extras();
    // No command at all is let through here and answered below with the help text.
    app.require_subcommand(0, 1);
    // Sized before the loop and not grown afterwards: the parsers hold references to the help
    // flags inside these elements, which a reallocation would leave dangling.
    std::vector<Declared> declared(Commands().size());
    for (std::size_t i = 0; i < declared.size(); ++i) Declare(app, Commands()[i], declared[i]);

    // The parser takes words from the back of the vector, so "set a=1" is passed as "a=1", "set".
    std::vector<std::string> reversed(args.rbegin(), args.rend());  // CLI11's order
    try {
        app.parse(reversed);
    } catch (const CLI::ParseError& e) {
        // A command already entered when the error came is named in the message, which then points
        // to that command's help.
        for (const Declared& d : declared)
            if (d.app->parsed())
                return Fail(io, kUsage, d.app->get_name() + ": " + e.what() + " (brevinctl help " +
                                            d.app->get_name() + ")");
        return Fail(io, kUsage, std::string(e.what()) + " (brevinctl --help)");
    }
    // Used on the paths that write to standard output. A full disk may show only at the flush, so
    // success becomes kCannotWrite here, while a command's own failure code is kept.
    const auto finish = [&io](int rc) {
        // Cleared so that an older error is not given as the reason; if the flush sets none, the
        // message ends without one.
        errno = 0;
        io.out.flush();
        if (io.out) return rc;
        const int error = errno;
        Fail(io, kCannotWrite, std::string("cannot write to standard output") +
                                   (error != 0 ? std::string(": ") + std::strerror(error) : ""));
        return rc == kOk ? int(kCannotWrite) : rc;
    };

    const Declared* chosen = nullptr;
    for (const Declared& d : declared)
        if (d.app->parsed()) chosen = &d;
    const std::string left = FirstLeftOver(app);
    if (!left.empty()) {
        // A lone "-" counts as an argument, not an option, hence the length test.
        if (left.size() > 1 && left[0] == '-')
            return Fail(io, kUsage, "unknown option " + left +
                                        (chosen ? " (options go after the command)"
                                                : Suggestion(left, OptionNames(app))) +
                                        " (brevinctl --help)");
        return Fail(io, kUsage, "unknown command " + left + Suggestion(left, CommandNames()) +
                                    " (brevinctl --help lists the commands)");
    }
    // Tested before help, so --version wins when both are given.
    if (version && chosen == nullptr) {
        Print(io, std::string(kVersionText) + "\n");
        return finish(kOk);
    }
    if (help && chosen == nullptr) {
        Print(io, HelpText());
        return finish(kOk);
    }
    // Unlike --help, this is a usage error: the same text goes to standard error, and the code is
    // kUsage.
    if (chosen == nullptr) {
        io.err << HelpText();
        return kUsage;
    }
    // "brevinctl --help show" ends here: the top-level parser took the flag, not the command's
    // own.
    if (help || version)
        return Fail(io, kUsage, std::string(help ? "--help" : "--version") +
                                    " goes after the command: brevinctl " +
                                    chosen->app->get_name() + " --help");
    // Checked before the command's help, so "show --help --bogus" reports the unknown option.
    const std::string extra = FirstLeftOver(*chosen->app);
    const std::string name = chosen->app->get_name();
    if (!extra.empty()) {
        if (extra.size() > 1 && extra[0] == '-')
            return Fail(io, kUsage, name + ": unknown option " + extra +
                                        Suggestion(extra, OptionNames(*chosen->app)) +
                                        " (brevinctl help " + name + ")");
        return Fail(io, kUsage, name + ": unexpected argument " + extra + " (brevinctl help " +
                                    name + ")");
    }
    if (chosen->help) {
        Print(io, CommandHelpText(name));
        return finish(kOk);
    }
    // The runner takes only io: its options were filled in while parsing, through what declare
    // bound.
    return finish(chosen->run(io));
}

}  // namespace brevinctl

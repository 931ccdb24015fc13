// The commands of brevinctl and their list. A new command is a Declare
// function (its options, and the Runner that does the work) and a line in
// kCommands.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <istream>
#include <map>
#include <memory>
#include <ostream>
#include <set>

#include "cli/Command.h"
#include "cli/FileWrite.h"
#include "cli/RateCommand.h"
#include "config/MouseConfig.h"
#include "device/DeviceCommands.h"
#include "device/DeviceLink.h"
#include "device/WindowPresence.h"
#include "platform/SingleInstance.h"
#include "settings/Json.h"
#include "settings/SettingsFile.h"

namespace brevinctl {
namespace {

using settings_file::Shown;

// USB vendor and product ids as hex, each padded to four digits: an id of 0x2e prints as 002e. The
// result holds only hex digits and a colon, so info pastes it into its JSON without quoting.
std::string MouseId() {
    // Two 16-bit ids need 4 + 1 + 4 characters and the terminator, 10 bytes in all.
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%04x:%04x", unsigned{kVendorId}, unsigned{kProductId});
    return buffer;
}

// True while the window runs: in this session (its single-instance lock,
// also while it has no mouse), or for the opened mouse in any session, for any
// user (the mark it holds on the mouse's node). Probed without keeping either.
bool WindowOpen() {
    // devicePath belongs to the opened mouse, so callers open the mouse before they ask.
    if (WindowPresentOn(devicePath)) return true;
    SingleInstanceLock probe;
    // Only HeldElsewhere counts as a running window; every other outcome of the probe reads as no
    // window. If the probe did get the lock, it goes out of scope on return.
    return probe.Acquire(kToolInstanceName) == SingleInstanceLock::State::HeldElsewhere;
}

// Reads the block into the shared rawConfigBlock, then parses it into `config`. On failure the
// message is already written and `config` is left as it was, so callers just pass the code on.
// Call it with the mouse held, since the buffer is shared and the request goes to the device.
int ReadMouse(Io& io, MouseConfig& config) {
    if (ReadConfig() != kResultOk)
        return Fail(io, kTransfer, "reading the settings failed (the mouse did not answer or "
                                   "stayed busy)");
    ParseConfigBlock(rawConfigBlock, config);
    return kOk;
}

// WriteConfig takes no settings, so they travel through the global workingConfig, which must be
// set before the first attempt. The attempts pass 300, 350 and 400; the first that succeeds ends
// the loop, and the message comes only after the third has failed.
int WriteMouse(Io& io, const MouseConfig& config) {
    workingConfig = config;
    // As APPLY: three attempts, each giving the mouse a little longer.
    for (unsigned attempt = 0; attempt < 3; ++attempt)
        if (WriteConfig(static_cast<std::uint16_t>(300 + 50 * attempt)) == kResultOk) return kOk;
    return Fail(io, kTransfer, "writing the settings failed (the mouse did not confirm them)");
}

// Compares the two as the bytes the mouse would hold, not field by field: a difference that
// serializes to the same bytes is no change. Both blocks start zeroed, so a byte the serializer
// leaves alone compares equal.
bool SameBlock(const MouseConfig& a, const MouseConfig& b) {
    ConfigBlock x{}, y{};
    SerializeConfigBlock(a, x);
    SerializeConfigBlock(b, y);
    return x == y;
}

// Writes one line per problem and returns `code` unchanged, so a caller can return the call
// itself. With an empty list it writes nothing, which lets Change call it for notes without a
// test.
int ReportProblems(Io& io, const std::string& where,
                   const std::vector<settings_file::Problem>& problems, int code) {
    // Enough to find the faults; a file of nothing but faults would flood the terminal.
    constexpr std::size_t kShown = 20;
    const std::string prefix = where.empty() ? "" : where + ":";
    for (std::size_t i = 0; i < problems.size() && i < kShown; ++i)
        Fail(io, code, prefix + problems[i].Format());
    // With 25 problems, 20 are printed and the last line counts the other 5; with exactly 20 there
    // is no such line.
    if (problems.size() > kShown)
        Fail(io, code, prefix + " " + std::to_string(problems.size() - kShown) + " more problems");
    return code;
}

// A setting as the views show it before and after a change; absent when no
// view shows it on that side.
struct SettingChange {
    std::string name;
    // Unset means that no view showed the setting on that side, which is different from an empty
    // or zero value.
    std::optional<settings_file::SettingValue> before, after;
};

// Merges the views of both configs by setting name, then keeps the settings whose shown value
// differs. A setting that only `after` shows is reported with `before` unset; one that only
// `before` shows is left out.
std::vector<SettingChange> ChangedSettings(const MouseConfig& before, const MouseConfig& after) {
    std::map<std::string, SettingChange> byName;
    std::vector<std::string> order;
    // Called for `before` first and `after` second. The second pass finds the entry the first one
    // made and fills its other side, or makes a new entry whose `before` stays unset.
    const auto note = [&](const MouseConfig& c, bool isAfter) {
        for (const Shown& s : settings_file::ShownSettings(c)) {
            const std::string name(s.name);
            auto [it, added] = byName.try_emplace(name, SettingChange{name, {}, {}});
            if (added) order.push_back(name);
            (isAfter ? it->second.after : it->second.before) = s.value;
        }
    };
    note(before, false);
    note(after, true);
    // In file order: AllSettings' order.
    std::vector<SettingChange> out;
    // Walking the full list, not the map, gives the file order; the map would give the names
    // alphabetically.
    for (const settings_file::SettingInfo& info : settings_file::AllSettings()) {
        const auto it = byName.find(std::string(info.name));
        // One that leaves the views changes nothing by that: the bytes below tell.
        if (it != byName.end() && it->second.after && it->second.before != it->second.after)
            out.push_back(it->second);
    }
    return out;
}

// The text form for people; JsonOf is its counterpart and writes null for the same absent side.
std::string TextOf(const std::optional<settings_file::SettingValue>& v) {
    return v ? settings_file::ToText(*v) : "(not shown)";
}

std::string JsonOf(const std::optional<settings_file::SettingValue>& v) {
    return v ? settings_file::ToJson(*v) : "null";
}

// What a write of `after` over `before` changes: each setting a view shows
// that changes, then each changed byte that no such line covers (a byte no
// view shows, entry 0 once right-handed). As JSON: both lists whole.
std::string Differences(const MouseConfig& before, const MouseConfig& after, bool json) {
    // Two views of one change: settings compares what the views show, bytes compares the blocks.
    // Neither contains the other, since a byte may belong to no shown setting.
    const std::vector<SettingChange> settings = ChangedSettings(before, after);
    const std::vector<settings_file::ByteChange> bytes = settings_file::ChangedBytes(before, after);
    std::string out;
    if (json) {
        out = "{\n  \"changes\": [";
        // The comma goes before every element but the first, so the last one needs no special
        // case.
        for (std::size_t i = 0; i < settings.size(); ++i)
            out += std::string(i ? "," : "") + "\n    {\"setting\": " +
                   json::Quote(settings[i].name) + ", \"before\": " + JsonOf(settings[i].before) +
                   ", \"after\": " + JsonOf(settings[i].after) + "}";
        // An empty list closes on its own line as [], a filled one on a new line. This string also
        // opens the second list, so the object stays valid when either list is empty.
        out += settings.empty() ? "],\n  \"bytes\": [" : "\n  ],\n  \"bytes\": [";
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            const settings_file::ByteChange& b = bytes[i];
            // "setting" is null for a byte that belongs to no setting, so a reader can tell that
            // case from a name.
            out += std::string(i ? "," : "") + "\n    {\"offset\": " + std::to_string(b.offset) +
                   ", \"field\": " + json::Quote(b.field) + ", \"setting\": " +
                   (b.setting.empty() ? std::string("null") : json::Quote(b.setting)) +
                   ", \"shown\": " + (b.shown ? "true" : "false") +
                   ", \"before\": " + std::to_string(b.before) +
                   ", \"after\": " + std::to_string(b.after) + "}";
        }
        out += bytes.empty() ? "]\n}\n" : "\n  ]\n}\n";
        return out;
    }
    // Names whose line below already tells the whole change. A byte of such a setting is not
    // listed again.
    std::set<std::string> covered;
    for (const SettingChange& s : settings) {
        out += s.name + ": " + TextOf(s.before) + " -> " + TextOf(s.after) + "\n";
        // A setting that only now comes into view prints "(not shown)" as its old value, which
        // says nothing about the old bytes. It is not marked as covered, so its changed bytes are
        // still listed with their numbers.
        if (s.before && s.after) covered.insert(s.name);
    }
    for (const settings_file::ByteChange& b : bytes)
        if (!covered.contains(b.setting)) out += b.Format() + "\n";
    return out;
}

// The settings file text from standard input or a file.
settings_file::Parsed ReadInput(Io& io, const std::string& name) {
    // Only the exact name "-" means standard input; a file of that name can be given as ./-
    // instead. Both branches return the same Parsed, so the caller handles errors in one place.
    if (name != "-") return settings_file::ReadSettingsFile(name, kVendorId, kProductId);
    std::string bytes;
    char buffer[65536];
    // Stops once the text is over the size limit, so an endless pipe cannot fill the memory. At
    // that point the text exceeds the limit by at most one buffer. The loop body runs only for
    // reads that filled the whole buffer.
    while (bytes.size() <= settings_file::kMaxFileBytes && io.in.read(buffer, sizeof buffer))
        bytes.append(buffer, sizeof buffer);
    // A short last read fails the stream but leaves its bytes in the buffer, and gcount tells how
    // many. With a limit above 65536, an input of 70000 bytes gives one full read and a tail of
    // 4464. When the loop stopped at the limit instead, the buffer holds bytes already appended,
    // so they must not be added again.
    if (bytes.size() <= settings_file::kMaxFileBytes) bytes.append(buffer, std::size_t(io.in.gcount()));
    return settings_file::ParseSettingsText(bytes, kVendorId, kProductId);
}

// The options of the commands that change settings.
struct ChangeOptions {
    // The NAME=VALUE items for set; for import and diff the FILE, whose count ImportOrDiff checks.
    std::vector<std::string> operands;
    bool dryRun = false;
    // For set and import this is valid only together with dryRun, and their Runners refuse it
    // alone. diff accepts it as it is, because it never writes.
    bool json = false;
    bool strict = false;
    // Only diff declares the option for this; under set and import it stays false, so their dry
    // runs exit 0 even when something would change.
    bool exitCode = false;
    MouseWait wait;
};

// Separate from AddChangeOptions because diff takes --strict too but has no --dry-run.
void AddStrictOption(CLI::App& app, ChangeOptions& o) {
    app.add_flag("--strict", o.strict,
                 "a value the window would change (a CPI rounded to 50, a lift-off distance "
                 "Glass Mode does not have) is an error: nothing is written, exit 6");
}

// `what` completes the sentence "close it to ... from here", so it must be a verb phrase such as
// "change settings".
int WindowIsOpen(Io& io, const char* what) {
    return Fail(io, kWindowOpen, std::string("the window is open: close it to ") + what +
                                     " from here (it would show settings the mouse no longer "
                                     "holds, and its next APPLY would put them back)");
}

// Reads, changes and (unless a dry run) writes, all under one hold of the
// mouse's lock: no other program writes between the read and the write.
int Change(Io& io, const ChangeOptions& o, const std::vector<settings_file::Change>& changes,
           const std::string& where, bool dryRun) {
    // Declared before anything that may return early: its destructor gives the lock back on every
    // path out of this function.
    std::optional<MouseHold> hold;
    // kOk is 0, so the branch is taken only for a real failure, whose message has been written by
    // then.
    if (const int rc = OpenAndHoldMouse(io, o.wait, hold)) return rc;
    // Under the lock: a window that opens from now on reads what is written.
    if (!dryRun && WindowOpen()) return WindowIsOpen(io, "change settings");
    // The changes are applied on top of what the mouse holds now, so settings the command line or
    // file does not name keep their values.
    MouseConfig before{};
    if (const int rc = ReadMouse(io, before)) return rc;
    // Apply works on a copy in memory. With Refuse, a value that would have to be adjusted lands
    // in errors; with Note it is adjusted and lands in notes.
    const settings_file::Applied applied = settings_file::Apply(
        before, changes,
        o.strict ? settings_file::Adjustments::Refuse : settings_file::Adjustments::Note);
    // Any error ends the command before the write, so a list of changes with one bad value changes
    // nothing at all.
    if (!applied.errors.empty()) return ReportProblems(io, where, applied.errors, kBadInput);
    // Notes do not affect the exit code: kOk is only handed through and the result is dropped.
    // They go to standard error, so they do not mix with the JSON of a dry run.
    ReportProblems(io, where, applied.notes, kOk);
    if (dryRun) {
        Print(io, Differences(before, applied.config, o.json));
        // Decided on the bytes, not on the printed settings, so a change in a byte that no view
        // shows also gives exit 1.
        return o.exitCode && !SameBlock(before, applied.config) ? kDiffers : kOk;
    }
    if (SameBlock(before, applied.config)) return kOk;  // nothing to write
    return WriteMouse(io, applied.config);
}

// --- info, show, get ---

struct ReadOptions {
    // Setting names for get, the FILE for export, the command for help; info and show declare no
    // operand.
    std::vector<std::string> operands;
    bool json = false;
    MouseWait wait;
};

Runner DeclareInfo(CLI::App& app) {
    // The parser keeps references to these fields and fills them when it parses, after this
    // function has returned. The Runner shares ownership, so the storage lives as long as the
    // Runner does. Shared and not unique, because std::function needs a callable that can be
    // copied. The other Declare functions do the same.
    auto o = std::make_shared<ReadOptions>();
    AddJsonOption(app, o->json, "print an object with \"mouse\", \"path\", \"firmware\", "
                                "\"access\" and \"window-open\"");
    AddWaitOption(app, o->wait);
    return [o](Io& io) {
        std::optional<MouseHold> hold;
        if (const int rc = OpenAndHoldMouse(io, o->wait, hold)) return rc;
        // The version is read under the lock, like any other request, so another program's traffic
        // does not come between request and answer.
        FirmwareVersionReply reply;
        if (ReadFirmwareVersion(reply) != kResultOk)
            return Fail(io, kTransfer, "reading the firmware version failed");
        const std::string firmware = FormatFirmwareVersion(reply.Version());
        const bool window = WindowOpen();
        if (o->json) {
            // The path and the firmware text go through json::Quote, because they may hold
            // characters that JSON must escape.
            Print(io, "{\n  \"mouse\": \"" + MouseId() + "\",\n  \"path\": " +
                          json::Quote(devicePath) + ",\n  \"firmware\": " + json::Quote(firmware) +
                          ",\n  \"access\": \"read-write\",\n  \"window-open\": " +
                          (window ? "true" : "false") + "\n}\n");
            // The cast is needed: a lambda without a stated return type must return one type
            // throughout, and the other returns here are int, not Exit.
            return int(kOk);
        }
        Print(io, "Mouse:     " + MouseId() + " at " + Printable(devicePath) + "\n" +
                      "Firmware:  " + firmware + "\n" + "Access:    read and write\n" +
                      "Window:    " +
                      (window ? "open (brevinctl only reads meanwhile)" : "not running") + "\n");
        return int(kOk);
    };
}

Runner DeclareShow(CLI::App& app) {
    auto o = std::make_shared<ReadOptions>();
    AddJsonOption(app, o->json, "print the settings as a settings file");
    AddWaitOption(app, o->wait);
    return [o](Io& io) {
        std::optional<MouseHold> hold;
        if (const int rc = OpenAndHoldMouse(io, o->wait, hold)) return rc;
        MouseConfig config{};
        if (const int rc = ReadMouse(io, config)) return rc;
        if (o->json) {
            // The same writer as export uses, so this output can be fed to import or diff.
            Print(io, settings_file::WriteSettingsFile(config, kVendorId, kProductId));
            return int(kOk);
        }
        const std::vector<Shown> shown = settings_file::ShownSettings(config);
        std::size_t width = 0;
        // The longest name sets the column. With names of 8 and 12 characters, width is 12 and the
        // names are followed by 6 and 2 spaces, so all values start at column 14.
        for (const Shown& s : shown) width = std::max(width, s.name.size());
        std::string text;
        for (const Shown& s : shown)
            text += std::string(s.name) + std::string(width + 2 - s.name.size(), ' ') +
                    settings_file::ToText(s.value) + "\n";
        Print(io, text);
        return int(kOk);
    };
}

// Every name the tool knows, including those not in effect now, as candidates for a "did you mean"
// hint.
std::vector<std::string> SettingNames() {
    std::vector<std::string> names;
    for (const settings_file::SettingInfo& s : settings_file::AllSettings())
        names.emplace_back(s.name);
    return names;
}

Runner DeclareGet(CLI::App& app) {
    auto o = std::make_shared<ReadOptions>();
    // An option name without dashes is a positional operand, and the vector collects all that are
    // given. It is not marked as required, so the Runner checks for none and answers with its own
    // message and kUsage.
    app.add_option("NAME", o->operands);
    AddJsonOption(app, o->json, "print each value as a JSON value, one per line");
    AddWaitOption(app, o->wait);
    return [o](Io& io) {
        // Names are checked before the mouse is opened: a misspelt one is reported at once,
        // without a mouse and without waiting for its lock.
        if (o->operands.empty()) return Fail(io, kUsage, "get: name a setting (brevinctl help get)");
        for (const std::string& name : o->operands)
            if (settings_file::FindSetting(name) == nullptr) {
                // Closest may return an empty string, in which case the message carries no
                // suggestion.
                const std::string close = settings_file::Closest(name, SettingNames());
                return Fail(io, kBadInput,
                            name + ": unknown setting" +
                                (close.empty() ? "" : "; did you mean " + close + "?") +
                                " (brevinctl --help lists them)");
            }
        std::optional<MouseHold> hold;
        if (const int rc = OpenAndHoldMouse(io, o->wait, hold)) return rc;
        MouseConfig config{};
        if (const int rc = ReadMouse(io, config)) return rc;
        const std::vector<Shown> shown = settings_file::ShownSettings(config);
        int rc = kOk;
        std::string text;
        // Values print in the order asked for, not in file order, and a name given twice prints
        // twice.
        for (const std::string& name : o->operands) {
            const auto it = std::find_if(shown.begin(), shown.end(),
                                         [&](const Shown& s) { return s.name == name; });
            // The name is known, as checked above, but the current settings hide it. The loop goes
            // on, so the other values still print; the hidden name gets no line on standard output
            // and the exit code becomes kBadInput.
            if (it == shown.end()) {
                rc = Fail(io, kBadInput, name + ": not in effect now (glass-mode, an SPDT mode "
                                                "or the handedness hides it; see show)");
                continue;
            }
            text += (o->json ? settings_file::ToJson(it->value) : settings_file::ToText(it->value)) +
                    "\n";
        }
        Print(io, text);
        return rc;
    };
}

// --- set, import, diff ---

void AddChangeOptions(CLI::App& app, ChangeOptions& o) {
    // The options set and import have in common. diff declares its own, since it is always a dry
    // run.
    app.add_flag("-n,--dry-run", o.dryRun, "check and show the changes; write nothing");
    AddJsonOption(app, o.json, "with --dry-run: print the changes as JSON");
    AddStrictOption(app, o);
    AddWaitOption(app, o.wait);
}

Runner DeclareSet(CLI::App& app) {
    auto o = std::make_shared<ChangeOptions>();
    app.add_option("NAME=VALUE", o->operands);
    AddChangeOptions(app, *o);
    return [o](Io& io) {
        if (o->operands.empty()) return Fail(io, kUsage, "set: give NAME=VALUE (brevinctl help set)");
        // Without --dry-run the command writes and prints no changes, so --json would have no
        // effect; it is refused rather than ignored.
        if (o->json && !o->dryRun)
            return Fail(io, kUsage, "set: --json prints what --dry-run shows; give both");
        std::vector<settings_file::Change> changes;
        std::vector<settings_file::Problem> problems;
        // All operands are parsed before any is used, so one run reports every malformed one, and
        // a single bad operand keeps the mouse from being touched.
        for (const std::string& text : o->operands) {
            settings_file::Problem problem;
            if (auto change = settings_file::ParseAssignment(text, problem))
                changes.push_back(std::move(*change));
            else
                problems.push_back(problem);
        }
        if (!problems.empty()) return ReportProblems(io, "", problems, kBadInput);
        // The empty `where` leaves problem lines without a file prefix, since the values come from
        // the command line.
        return Change(io, *o, changes, "", o->dryRun);
    };
}

int ImportOrDiff(Io& io, const ChangeOptions& o, const char* command, bool diff) {
    if (o.operands.size() != 1)
        return Fail(io, kUsage, std::string(command) + ": give one FILE, or - for standard input");
    const std::string& name = o.operands[0];
    // Used only as the prefix of messages; ReadInput gets the name as it was given.
    const std::string where = name == "-" ? "<stdin>" : name;
    // The input is read and parsed in full before Change takes the lock, so a slow pipe does not
    // block other programs and a bad file is reported even with no mouse plugged in.
    const settings_file::Parsed parsed = ReadInput(io, name);
    if (!parsed.errors.empty()) return ReportProblems(io, where, parsed.errors, kBadInput);
    // For diff this is always a dry run, whatever the options say: it skips the window check and
    // never reaches the write.
    return Change(io, o, parsed.changes, where, diff || o.dryRun);
}

Runner DeclareImport(CLI::App& app) {
    auto o = std::make_shared<ChangeOptions>();
    app.add_option("FILE", o->operands);
    AddChangeOptions(app, *o);
    return [o](Io& io) {
        if (o->json && !o->dryRun)
            return Fail(io, kUsage, "import: --json prints what --dry-run shows; give both");
        return ImportOrDiff(io, *o, "import", false);
    };
}

Runner DeclareDiff(CLI::App& app) {
    auto o = std::make_shared<ChangeOptions>();
    app.add_option("FILE", o->operands);
    AddJsonOption(app, o->json, "print the changes as JSON");
    // Without this flag, diff exits 0 whether or not there are differences.
    app.add_flag("--exit-code", o->exitCode, "exit 1 when the file would change the mouse");
    AddStrictOption(app, *o);
    AddWaitOption(app, o->wait);
    return [o](Io& io) { return ImportOrDiff(io, *o, "diff", true); };
}

// --- export ---

Runner DeclareExport(CLI::App& app) {
    auto o = std::make_shared<ReadOptions>();
    app.add_option("FILE", o->operands);
    AddWaitOption(app, o->wait);
    return [o](Io& io) {
        if (o->operands.size() > 1) return Fail(io, kUsage, "export: give at most one FILE");
        // No operand and "-" mean the same from here on.
        const std::string name = o->operands.empty() ? "-" : o->operands[0];
        std::optional<MouseHold> hold;
        if (const int rc = OpenAndHoldMouse(io, o->wait, hold)) return rc;
        MouseConfig config{};
        if (const int rc = ReadMouse(io, config)) return rc;
        // Releasing here means a slow reader of the pipe or a slow disk does not keep other
        // programs waiting.
        hold.reset();  // the mouse is done with
        const std::string text = settings_file::WriteSettingsFile(config, kVendorId, kProductId);
        if (name == "-") {
            Print(io, text);
            return int(kOk);
        }
        // An empty string means success; otherwise it holds the reason, which goes into the
        // message after the file name.
        const std::string why = ReplaceFile(name, text);
        if (!why.empty()) return Fail(io, kCannotWrite, name + ": " + why);
        return int(kOk);
    };
}

// --- reset ---

struct ResetOptions {
    bool yes = false;
    MouseWait wait;
};

Runner DeclareReset(CLI::App& app) {
    auto o = std::make_shared<ResetOptions>();
    app.add_flag("-y,--yes", o->yes, "do not ask (needed when not on a terminal)");
    AddWaitOption(app, o->wait);
    return [o](Io& io) {
        // Opens without taking the lock: the question below may wait for a long time, and other
        // programs can use the mouse meanwhile.
        if (const int rc = OpenMouse(io)) return rc;
        // Asked before the question too, so the user does not confirm a reset that would then be
        // refused.
        if (WindowOpen()) return WindowIsOpen(io, "reset the mouse");
        if (!o->yes) {
            // Without a terminal there may be nobody to answer, so the confirmation must be in the
            // command line.
            if (!io.inIsTerminal)
                return Fail(io, kUsage, "reset: not on a terminal, so give --yes to confirm");
            Print(io, "Reset the mouse to its factory settings? [y/N] ");
            // The prompt has no newline, so without the flush it could stay in the buffer while
            // the program waits for the answer.
            io.out.flush();
            std::string answer;
            // At end of input the answer stays empty and counts as a no.
            std::getline(io.in, answer);
            // Only these three spellings confirm; "Yes", or a "y" with a space after it, does not.
            if (answer != "y" && answer != "Y" && answer != "yes")
                return Fail(io, kNotConfirmed, "reset: not confirmed; nothing was changed");
        }
        // The mouse opened above; now its lock, for the reset and the check.
        std::optional<MouseHold> hold;
        hold.emplace(io, o->wait);
        // MouseHold has already written the message about the wait running out, so only the code
        // is returned.
        if (!hold->Held()) return int(kTransfer);
        // The window may have opened while the question waited.
        if (WindowOpen()) return WindowIsOpen(io, "reset the mouse");
        ResetToFactoryDefaults();
        // The mouse does not report on a reset: what it holds afterwards does.
        MouseConfig after{};
        // Not ReadMouse, because the message must say that the reset itself is now in doubt.
        if (ReadConfig() != kResultOk)
            return Fail(io, kTransfer, "reading the settings back after the reset failed (the "
                                       "mouse did not answer or stayed busy): it may not be "
                                       "reset");
        ParseConfigBlock(rawConfigBlock, after);
        // The factory settings as the tool knows them; bytes 15..34 are the
        // mouse's own and stay whatever it holds.
        MouseConfig factory = after;
        // Starting from a copy of what was read means that bytes this call leaves alone are equal
        // on both sides, so SameBlock finds only differences in the settings it does set.
        SetDefaultConfig(factory);
        if (!SameBlock(after, factory))
            return Fail(io, kTransfer, "the reset did not take: the mouse still holds settings "
                                       "other than the factory's");
        return int(kOk);
    };
}

// --- rate ---

Runner DeclareRate(CLI::App& app) {
    auto o = std::make_shared<RateOptions>();
    // The parser enforces the range of 1 to 600, so a value outside it fails at parsing and Rate
    // is not run.
    app.add_option("--seconds", o->seconds, "count for SECONDS while you move the mouse "
                                            "(default 5)")
        ->type_name("SECONDS")
        ->check(CLI::Range(1u, 600u));
    AddJsonOption(app, o->json, "print an object with \"link\", \"rate-set-hz\", "
                                "\"received-hz\", \"average-hz\", \"reports\", "
                                "\"moving-seconds\" and \"verdict\"");
    AddWaitOption(app, o->wait);
    return [o](Io& io) { return Rate(*o, io); };
}

// --- help ---

Runner DeclareHelp(CLI::App& app) {
    // Only the operands are used; help declares neither --json nor --wait and does not open the
    // mouse.
    auto o = std::make_shared<ReadOptions>();
    app.add_option("COMMAND", o->operands);
    return [o](Io& io) {
        if (o->operands.empty()) {
            Print(io, HelpText());
            return int(kOk);
        }
        if (o->operands.size() > 1) return Fail(io, kUsage, "help: name one command");
        const std::string text = CommandHelpText(o->operands[0]);
        // Empty text is how CommandHelpText reports an unknown name, so a command must have some
        // help text to be found here.
        if (text.empty()) {
            std::vector<std::string> names;
            // The candidates come from the command list itself, so a new line in kCommands is
            // suggested without a change here.
            for (const CommandEntry& entry : Commands()) names.emplace_back(entry.name);
            const std::string close = settings_file::Closest(o->operands[0], names);
            return Fail(io, kUsage, "help: no command " + o->operands[0] +
                                        (close.empty() ? "" : "; did you mean " + close + "?") +
                                        " (brevinctl --help lists them)");
        }
        Print(io, text);
        return int(kOk);
    };
}

const CommandEntry kCommands[] = {
    {"info", "", "the mouse found, its firmware version and access", "",
     "  brevinctl info\n"
     "  brevinctl info --json\n",
     DeclareInfo},
    {"show", "", "every setting, aligned; --json prints a settings file", "",
     "  brevinctl show\n"
     "  brevinctl show --json > now.json\n",
     DeclareShow},
    {"get", "NAME...", "the value of each named setting", "",
     "  brevinctl get polling-rate\n"
     "  brevinctl get --json cpi.stage1.x cpi.stage1.y\n",
     DeclareGet},
    {"set", "NAME=VALUE...", "change settings: one read, then one write for all",
     "A value the window would change (a CPI rounded to 50) is changed so and named\n"
     "on standard error; --strict makes it an error.\n",
     "  brevinctl set polling-rate=2000\n"
     "  brevinctl set --dry-run button.middle=key:Ctrl+KeyQ\n"
     "  brevinctl set --strict cpi.stage1.x=1600 cpi.stage1.y=800\n",
     DeclareSet},
    {"export", "[FILE]", "save the settings to FILE (none or -: standard output)",
     "FILE is replaced whole, through a symbolic link, keeping its mode; a directory,\n"
     "device or pipe is refused. Exit 8 when it cannot be written.\n",
     "  brevinctl export backup.json\n"
     "  brevinctl export - | gzip > backup.json.gz\n",
     DeclareExport},
    {"import", "FILE", "load a settings file into the mouse (-: standard input)", "",
     "  brevinctl import backup.json\n"
     "  brevinctl import --dry-run --json backup.json\n"
     "  zcat backup.json.gz | brevinctl import -\n",
     DeclareImport},
    {"diff", "FILE", "what importing FILE would change",
     "Lists each setting that would change, then every other byte of the mouse's\n"
     "block that would change (those no view shows).\n",
     "  brevinctl diff backup.json\n"
     "  brevinctl diff --exit-code backup.json || brevinctl import backup.json\n",
     DeclareDiff},
    {"reset", "", "return the mouse to its factory settings (asks first)",
     "Checks afterwards that the mouse holds the factory settings; exits 5 when not.\n",
     "  brevinctl reset\n"
     "  brevinctl reset --yes --wait 10\n",
     DeclareReset},
    {"rate", "", "while you move the mouse: the USB link, the rate set and the rate received",
     "Counts the mouse's motion reports (a copy: the pointer moves as ever) and\n"
     "prints the link's speed and polling interval (with advice when they cannot\n"
     "carry the rate set), the rate set, the reports a second over the last second\n"
     "of movement and on average while moving, and a verdict (as-set, capped,\n"
     "lost). Pauses in movement are not counted as lost reports. Changes nothing.\n"
     "Exit 9 when too few reports came: move the mouse while it counts.\n",
     "  brevinctl rate\n"
     "  brevinctl rate --seconds 10 --json\n",
     DeclareRate},
    {"help", "[COMMAND]", "this text, or a command's help with examples", "",
     "  brevinctl help\n"
     "  brevinctl help set\n",
     DeclareHelp},
};

}  // namespace

// The table is static and its texts are string literals, so the span and the views in it stay
// valid for the whole run.
std::span<const CommandEntry> Commands() { return kCommands; }

}  // namespace brevinctl

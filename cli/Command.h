// What a brevinctl command is, and what commands share. A command is a
// function that declares its operands and options on its own parser and
// returns what runs it, plus one line in the list of Commands().
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "cli/Brevinctl.h"
#include "device/MouseLock.h"

namespace CLI {
class App;
}

namespace brevinctl {

// Runs a parsed command. Returns the exit code.
using Runner = std::function<int(Io&)>;

struct CommandEntry {
    std::string_view name;
    std::string_view operands;  // as the usage line shows them: "FILE", "[NAME...]"
    std::string_view summary;   // one line, for the command list and the command's help
    std::string_view details;   // more lines for the command's help; may be empty
    std::string_view examples;  // "  brevinctl ...\n      what it does\n", one or more
    // Declares the command's operands and options on `app` (bound to storage
    // the returned Runner owns) and returns what runs it once parsed.
    Runner (*declare)(CLI::App& app);
};

// Every command, in the order help lists them.
std::span<const CommandEntry> Commands();

// Writes "brevinctl: LINE" to standard error, control characters escaped.
// Returns `code`.
int Fail(Io& io, int code, const std::string& line);

// `text` with control characters (C0, DEL, C1) and bytes that are not UTF-8
// written as \xNN: text from a file or an argument reaches the terminal inert.
std::string Printable(std::string_view text);

// Writes `text` to standard output. Returns false when the stream failed.
bool Print(Io& io, std::string_view text);

// How long a command waits for another program that holds the mouse:
// without bound when unset.
struct MouseWait {
    std::optional<double> seconds;
};

// Declares --wait SECONDS on `app`.
void AddWaitOption(CLI::App& app, MouseWait& wait);
// Declares --json on `app`, described by `what`.
void AddJsonOption(CLI::App& app, bool& json, const std::string& what);

// Opens the mouse. Returns kOk, or the exit code after a message (no mouse,
// no access).
int OpenMouse(Io& io);

// Holds the mouse's lock for a command, from its first request to its last.
// When another program holds it, says so (naming it) and waits as `wait`
// allows; Held() is false when the wait ran out, after a message.
class MouseHold {
public:
    MouseHold(Io& io, const MouseWait& wait);
    bool Held() const { return guard_ && guard_->Held(); }

private:
    std::optional<MouseLockGuard> guard_;
};

// Opens the mouse and holds its lock. Returns kOk with `hold` engaged, or the
// exit code after a message.
int OpenAndHoldMouse(Io& io, const MouseWait& wait, std::optional<MouseHold>& hold);

}  // namespace brevinctl

// brevinctl: the mouse's settings from the command line, on the window's own
// device code and page rules. The program's main() only forwards to Run.
#pragma once

#include <iosfwd>
#include <string>
#include <vector>

namespace brevinctl {

// Exit codes; each has a line in --help and in the man page.
enum Exit : int {
    kOk = 0,
    kNotConfirmed = 1,  // reset was not confirmed: nothing was done
    kDiffers = 1,       // diff --exit-code: the file would change the mouse
    kUsage = 2,         // unknown command or option, missing argument
    kNoMouse = 3,       // no mouse is plugged in
    kNoAccess = 4,      // the mouse is there but this user may not open it
    kTransfer = 5,      // a read or write failed, or the mouse stayed busy
    kBadInput = 6,      // a bad settings file or value; nothing was changed
    kWindowOpen = 7,    // the window runs: brevinctl only reads meanwhile
    kCannotWrite = 8,   // a file or standard output could not be written
    kNoMotion = 9,      // rate: too few motion reports came to judge the rate
};

struct Io {
    std::istream& in;
    std::ostream& out;
    std::ostream& err;
    bool inIsTerminal;  // reset asks for confirmation only on a terminal
};

// Runs one command line (without the program name). Returns the exit code.
int Run(const std::vector<std::string>& args, Io& io);

// The text of --help.
std::string HelpText();
// The text of `brevinctl help COMMAND` and `COMMAND --help`; empty for no command.
std::string CommandHelpText(const std::string& command);

}  // namespace brevinctl

// The table of settings files for the reader's tests, shared by the command
// line's (exit codes, the mouse's write log) and the window's (its records).
#pragma once

#include <string>
#include <vector>

#include "settings/SettingsFile.h"

namespace settings_test {

// A version 1 file for this mouse with `lines` as its settings.
inline std::string WithSettings(const std::string& lines) {
    return "{\n  \"format\": \"brevin-mouse-settings\",\n  \"version\": 1,\n"
           "  \"mouse\": \"3a1b:8c0d\",\n  \"settings\": {\n" + lines + "\n  }\n}\n";
}

struct FileCase {
    const char* what;
    std::string text;  // the file's content
    int rc;            // brevinctl's exit code for `import`: 0 or 6 (a bad file)
    const char* says;  // part of the error (or of the note for a normalised value)
    // Accepted rows: "NAME=TEXT", what `get NAME` shows afterwards.
    const char* holds = "";
};

inline std::vector<FileCase> FileCases() {
    const std::string big(settings_file::kMaxFileBytes + 1, ' ');
    // Just under 1 MiB of names: read in one pass, not pair by pair.
    std::string many;
    for (int i = 0; i < 60000; ++i) many += (i ? ",\"k" : "\"k") + std::to_string(i) + "\":0";
    return {
        {"not JSON", "format = brevin\n", 6, "1:1: not valid JSON: expected a value"},
        {"truncated", WithSettings("\"glass-mode\": true").substr(0, 90), 6,
         "not valid JSON: unexpected end of file"},
        {"wrong format", "{\"format\": \"other\", \"version\": 1}", 6, "not a settings file"},
        {"newer version",
         "{\"format\": \"brevin-mouse-settings\", \"version\": 2, \"mouse\": \"3a1b:8c0d\", "
         "\"settings\": {}}",
         6, "newer version (format version 2)"},
        {"another mouse",
         "{\"format\": \"brevin-mouse-settings\", \"version\": 1, \"mouse\": \"046d:c08b\", "
         "\"settings\": {}}",
         6, "made for another mouse (046d:c08b); this one is 3a1b:8c0d"},
        {"unknown setting", WithSettings("\"dpi\": 800"), 6, "6:1: dpi: unknown setting"},
        {"wrong type", WithSettings("\"glass-mode\": \"yes\""), 6,
         "glass-mode: expected true or false, got a string"},
        {"CPI lowest", WithSettings("\"cpi.stage1.x\": 50"), 0, "", "cpi.stage1.x=50"},
        {"CPI below", WithSettings("\"cpi.stage1.x\": 49"), 6,
         "cpi.stage1.x: 49 is not allowed; allowed: 50..30000"},
        {"CPI highest", WithSettings("\"cpi.stage1.x\": 30000"), 0, "", "cpi.stage1.x=30000"},
        {"CPI above", WithSettings("\"cpi.stage1.x\": 30001"), 6, "30001 is not allowed"},
        {"filter lowest", WithSettings("\"multiclick-filter.back\": 0"), 0, "",
         "multiclick-filter.back=0"},
        {"filter below", WithSettings("\"multiclick-filter.back\": -1"), 6,
         "multiclick-filter.back: -1 is not allowed; allowed: 0..25"},
        {"filter highest", WithSettings("\"multiclick-filter.back\": 25"), 0, "",
         "multiclick-filter.back=25"},
        {"filter above", WithSettings("\"multiclick-filter.back\": 26"), 6, "26 is not allowed"},
        {"stages lowest", WithSettings("\"cpi.stage-count\": 1"), 0, "", "cpi.stage-count=1"},
        {"stages below", WithSettings("\"cpi.stage-count\": 0"), 6, "0 is not allowed"},
        {"stages highest", WithSettings("\"cpi.stage-count\": 4"), 0, "", "cpi.stage-count=4"},
        {"stages above", WithSettings("\"cpi.stage-count\": 5"), 6, "5 is not allowed"},
        {"polling rate off the list", WithSettings("\"polling-rate\": 500"), 6,
         "allowed: 1000, 2000, 4000, 8000"},
        {"duplicate key", WithSettings("\"glass-mode\": true,\n\"glass-mode\": false"), 6,
         "7:1: not valid JSON: duplicate name \"glass-mode\""},
        {"normalised", WithSettings("\"cpi.stage1.x\": 425"), 0, "425 becomes 450",
         "cpi.stage1.x=450"},
        {"one bad among good", WithSettings("\"glass-mode\": true,\n\"cpi.stage1.y\": 0"), 6,
         "cpi.stage1.y: 0 is not allowed"},
        {"over 1 MiB", big, 6, "larger than 1 MiB"},
        {"not UTF-8", WithSettings("\"lift-off-distance\": \"2\xFFmm\""), 6, "not UTF-8"},
        {"empty", "", 6, "empty file"},
        {"60000 unknown settings", WithSettings(many), 6, "k0: unknown setting"},
        {"byte-order mark", "\xEF\xBB\xBF" + WithSettings("\"cpi.stage1.x\": 1250"), 0, "",
         "cpi.stage1.x=1250"},
        {"a typo", WithSettings("\"polling-rat\": 1000"), 6,
         "polling-rat: unknown setting; did you mean polling-rate?"},
    };
}

}  // namespace settings_test

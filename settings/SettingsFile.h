// Settings files: the settings the three pages show, written as one JSON
// document (one setting per line, in a fixed order) and read back with the
// pages' own rules. Shared by the window's Save and Load and by brevinctl.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/MouseConfig.h"

namespace settings_file {

inline constexpr std::string_view kFormatName = "brevin-mouse-settings";
inline constexpr int kFormatVersion = 1;
// Larger files are refused before they are read.
inline constexpr std::size_t kMaxFileBytes = 1024 * 1024;

enum class Type { Bool, Integer, Text };

struct SettingInfo {
    std::string_view name;
    Type type;
    std::string_view allowed;  // what a value may be, for messages and --help
};

// Every setting, in file order: Basic, Advanced, then Button Mapping.
std::span<const SettingInfo> AllSettings();
// The setting called `name`, or null.
const SettingInfo* FindSetting(std::string_view name);

// The candidate `word` is most likely a typo of (a few edits away), for "did
// you mean"; empty when none is close.
std::string Closest(std::string_view word, const std::vector<std::string>& candidates);

struct SettingValue {
    Type type = Type::Text;
    bool boolean = false;
    std::int64_t integer = 0;
    std::string text;
    bool operator==(const SettingValue&) const = default;
};

// The value as a JSON literal ("true", "800", "\"1mm\"").
std::string ToJson(const SettingValue& v);
// The value as a person reads it and as `set` takes it ("on", "800", "1mm").
std::string ToText(const SettingValue& v);

struct Shown {
    std::string_view name;
    SettingValue value;
};

// The settings the pages show for `config`, as they show them, in file order.
// A setting the pages do not show (the polling rate under Glass Mode, a
// multiclick filter under an SPDT mode, the left button while right-handed, an
// action no row can name) is left out.
std::vector<Shown> ShownSettings(const MouseConfig& config);

// The whole settings file for `config`: format, version, mouse, settings.
std::string WriteSettingsFile(const MouseConfig& config, std::uint16_t vendorId,
                              std::uint16_t productId);

// Where a problem was found; line 0 when not in a file.
struct Problem {
    std::string setting;  // empty for a problem of the file as a whole
    std::string message;
    int line = 0;
    int column = 0;
    // "LINE:COLUMN: setting: message", the parts that are known.
    std::string Format() const;
};

struct Change {
    std::string setting;
    SettingValue value;
    int line = 0;
    int column = 0;
};

struct Parsed {
    std::vector<Change> changes;   // in file order
    std::vector<Problem> errors;   // none when the file may be applied
};

// Reads a settings document from its bytes: UTF-8, JSON, format name, version,
// mouse, then each setting's name and type. Values are checked by Apply.
Parsed ParseSettingsText(std::string_view bytes, std::uint16_t vendorId,
                         std::uint16_t productId);

// The same for the file at `path`, refusing without reading far a directory,
// a file over kMaxFileBytes and one that cannot be opened.
Parsed ReadSettingsFile(const std::string& path, std::uint16_t vendorId,
                        std::uint16_t productId);

// "NAME=VALUE" from the command line as a change; a problem when NAME is no
// setting or VALUE is not of its type.
std::optional<Change> ParseAssignment(std::string_view text, Problem& problem);

struct Applied {
    MouseConfig config;
    std::vector<Problem> errors;  // when any, `config` is the base unchanged
    // Adjustments: every value given that the result holds changed (a CPI
    // rounded to 50, "0.7mm" under Glass Mode), as "GIVEN becomes RESULT"
    // with the setting and its place.
    std::vector<Problem> notes;
};

// What Apply does with a value it would change: note it, or refuse the edit
// (each adjustment then is an error and nothing changes), for a script that
// wants what it wrote or nothing.
enum class Adjustments { Note, Refuse };

// `base` with `changes` made as the window makes the same edit: every value
// checked against the pages' rules first; on any error nothing changes. Then
// what the pages do between controls: a button.right that leaves (or enters)
// left-handed mode does what unticking (ticking) the box does, so entry 0
// becomes LEFT CLICK (takes the right button's action); Glass Mode has no
// 0.7 mm lift-off; with "X/Y Settings" off (cpi.separate-axes) a stage's one
// axis sets both, unless both are given; the SPDT modes own their filter
// bytes. Bytes no page shows keep their values.
Applied Apply(const MouseConfig& base, const std::vector<Change>& changes,
              Adjustments adjustments = Adjustments::Note);

// One byte of the block that differs between two records.
struct ByteChange {
    std::size_t offset = 0;  // in the ConfigBlock
    std::uint8_t before = 0;
    std::uint8_t after = 0;
    std::string field;       // the record's field: "buttons[0].actionCode", "blockByte13"
    std::string setting;     // the setting the field belongs to; empty for none
    bool shown = false;      // `setting` is shown for `before` or for `after`
    // "byte 56 buttons[0].actionCode: 0x02 -> 0x01 (button.left)", with
    // ", not shown" or "(no setting)" where no view shows the byte.
    std::string Format() const;
};

// Every carried byte of the block that differs between `before` and `after`,
// in block order, including bytes that no page, file or `show` names: what a
// write of `after` over `before` changes on the mouse.
std::vector<ByteChange> ChangedBytes(const MouseConfig& before, const MouseConfig& after);

}  // namespace settings_file

// The button action model: how each menu choice, captured key and fixed CPI
// pair becomes the four action fields of a ButtonEntry, the text a row shows
// for an entry, and the tables between virtual-key codes and HID keyboard
// usages. Plain data and pure functions, no window.
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "config/MouseConfig.h"

// The four fields a choice writes; multiclickFilter is never part of an action.
struct ButtonAction {
    std::uint8_t actionType;
    std::uint8_t actionCode;
    std::uint16_t actionParam1;
    std::uint16_t actionParam2;
    bool operator==(const ButtonAction&) const = default;
};

// Command IDs of the action menu.
namespace command {
inline constexpr int kLeftClick = 8001;
inline constexpr int kRightClick = 8002;
inline constexpr int kMiddleClick = 8003;
inline constexpr int kForward = 8004;
inline constexpr int kBack = 8005;
inline constexpr int kScrollUp = 8006;
inline constexpr int kScrollDown = 8007;
inline constexpr int kPlayPause = 8021;
inline constexpr int kNext = 8022;
inline constexpr int kPrevious = 8023;
inline constexpr int kMute = 8024;
inline constexpr int kVolumeUp = 8025;
inline constexpr int kVolumeDown = 8026;
inline constexpr int kBrowser = 8027;
inline constexpr int kExplorer = 8028;
inline constexpr int kKeyboardKey = 8040;
inline constexpr int kCpiLoop = 8051;
inline constexpr int kFixedCpi = 8052;
inline constexpr int kDisable = 8060;
}  // namespace command

// Modifier bits of a keyboard action, as in a HID keyboard report's modifier byte.
inline constexpr std::uint8_t kModCtrl = 1;
inline constexpr std::uint8_t kModShift = 2;
inline constexpr std::uint8_t kModAlt = 4;
inline constexpr std::uint8_t kModWin = 8;

// The action of a fixed menu choice (every command ID but KEYBOARD KEY and
// FIXED CPI); nothing for any other ID.
std::optional<ButtonAction> EncodeChoice(int commandId);

// The menu text of a command ID ("SCROLL DOWN"); empty for an unknown ID.
std::string_view ChoiceText(int commandId);

// A keyboard action for virtual key `key` (0: none) and `modifierBits`; a key
// that is itself a modifier adds its own bit.
ButtonAction EncodeKeyboardKey(std::uint16_t key, std::uint8_t modifierBits);

// A fixed CPI action. The dialog gives 50..30000, which fits the 16-bit fields.
ButtonAction EncodeFixedCpi(std::uint32_t x, std::uint32_t y);

// Whether `entry` sends a keyboard key.
bool IsKeyboardKey(const ButtonEntry& entry);

// Writes the four action fields of `action` into `entry`; multiclickFilter stays.
void StoreAction(ButtonEntry& entry, const ButtonAction& action);

// Left-handed mode has no field of its own: entry 1 (the right button) holds
// LEFT CLICK. Only actionType and actionCode count.
bool IsLeftHanded(const MouseConfig& config);

// What the "Left-handed Mode" box does to the record when ticked or unticked:
// entries 0 and 1 exchange roles. Ticked: entry 0 takes all five fields of
// entry 1, entry 1 becomes LEFT CLICK with entry 0's filter. Unticked: entry 1
// takes entry 0, entry 0 becomes LEFT CLICK with entry 1's filter. The filters
// thus change places until APPLY, where the Advanced page stores its rows' own.
void ToggleLeftHanded(MouseConfig& config, bool ticked);

// The label the user's layout gives the key at an evdev code; empty when the
// layout is not known or gives none.
using KeyLabeller = std::function<std::string(std::uint16_t evdevCode)>;

// A fixed name (action, key, modifier prefix) in the user's language; none
// keeps the English names, which files and the command line use.
using TextTranslator = std::function<std::string(std::string_view english)>;

// The name of the key that sends `usage`, as the user's keyboard labels it:
// for keys that type a character, `labelOf` of its position where that gives a
// label; else (and for Enter, Space, F-keys, keypad and other named keys)
// KeyName of its virtual key; a usage without one by its HID name ("Power"),
// else by its number ("Key 0xE8"). Empty only for usage 0, no key. Names from
// the tables go through `translate`.
std::string ShownKeyName(std::uint16_t usage, const KeyLabeller& labelOf,
                         const TextTranslator& translate = {});

// The one text of a key combination, wherever it is shown (the capture's
// result, a row read from the mouse): every modifier of `modifierBits` in the
// desktop's order (Ctrl+, Alt+, Shift+, Win+), the one a modifier key is itself
// left out, then ShownKeyName of `usage`. Prefixes go through `translate`.
std::string KeyCombinationText(std::uint8_t modifierBits, std::uint16_t usage,
                               const KeyLabeller& labelOf, const TextTranslator& translate = {});

// The text a row shows for `entry`; nothing (not even empty text) when the
// entry has no label and the row keeps what it shows. A keyboard key is named
// by KeyCombinationText with `labelOf` (none: the names of KeyName).
// Fixed names go through `translate`.
std::optional<std::string> ActionLabel(const ButtonEntry& entry, const KeyLabeller& labelOf = {},
                                       const TextTranslator& translate = {});

// "CPI: 800" when x equals y, else "X: 800, Y: 1600"; the patterns go
// through `translate`.
std::string FixedCpiLabel(std::uint32_t x, std::uint32_t y, const TextTranslator& translate = {});

// Display name of a virtual-key code; empty for a code without a name.
std::string_view KeyName(std::uint16_t key);

// HID Keyboard/Keypad usage of a virtual-key code; 0 (no key) for a code that
// has no keyboard usage, so the mouse is never told a different key.
std::uint16_t KeyToUsage(std::uint16_t key);

// Virtual-key code of a HID keyboard usage; 0 (no key) for a usage outside the
// tables, so a row never names a key the mouse does not send.
std::uint16_t UsageToKey(std::uint16_t usage);

// HID keyboard usage of the key at Linux evdev code `evdevCode` (the key's
// position, whatever its layout prints on it); 0 for a position without one.
std::uint16_t UsageOfKeyPosition(std::uint16_t evdevCode);

// The evdev code of the key position that sends `usage`; 0 when none does.
std::uint16_t KeyPositionOfUsage(std::uint16_t usage);

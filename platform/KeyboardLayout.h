// The user's keyboard layout as the desktop reports it, used to name keys the
// way the user's keyboard labels them. Reading it is the only platform part;
// naming a key from it is plain libxkbcommon.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

struct xkb_keymap;

namespace platform {

class KeyboardLayout {
public:
    // No layout known: every label is empty.
    KeyboardLayout() = default;
    // Shares `keymap` (one reference is taken); `layoutIndex` is the active
    // layout (group) of the keymap. A null keymap gives no layout.
    KeyboardLayout(xkb_keymap* keymap, std::uint32_t layoutIndex);

    // The layout built from names as in an XKB configuration ("pc105", "fr",
    // "bepo"); no layout when libxkbcommon cannot build it.
    static KeyboardLayout FromNames(const char* model, const char* layout, const char* variant);

    bool IsKnown() const { return keymap_ != nullptr; }
    // The number of layouts (groups) of the keymap; 0 when no layout is known.
    std::uint32_t LayoutCount() const;
    // The index of the layout the labels come from.
    std::uint32_t LayoutIndex() const { return layoutIndex_; }
    // The same keymap with layout `layoutIndex` active; unchanged when the
    // keymap has no such layout.
    KeyboardLayout WithLayoutIndex(std::uint32_t layoutIndex) const;
    // The layout in which the key at `evdevCode` types `keysym` at some level,
    // the active one first; nothing when none does or no layout is known.
    // What a key event says about the layout the desktop has active.
    std::optional<std::uint32_t> LayoutTyping(std::uint16_t evdevCode, std::uint32_t keysym) const;

    // The character the key at evdev code `evdevCode` types without modifiers,
    // letters in upper case, dead keys as their accent, Japanese and Korean
    // input keys as printed on them: the key's label. Empty when the layout is
    // unknown or the key types nothing printable there.
    std::string Label(std::uint16_t evdevCode) const;

private:
    std::shared_ptr<xkb_keymap> keymap_;
    std::uint32_t layoutIndex_ = 0;
};

// The layout the desktop uses now: under X11 the core keyboard's keymap and
// its locked group, read with xkbcommon-x11 over the application's own X
// connection; under Wayland the keymap the compositor sends to a keyboard of a
// short connection of our own, first layout. No layout on other platforms or
// when reading fails.
KeyboardLayout DesktopKeyboardLayout();

}  // namespace platform

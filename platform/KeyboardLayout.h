// The user's keyboard layout as the desktop reports it, used to name keys the
// way the user's keyboard labels them. Reading it is the only platform part;
// naming a key from it is plain libxkbcommon.
#pragma once

#include <cstdint>
#include <memory>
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

    // The character the key at evdev code `evdevCode` types without modifiers,
    // letters in upper case, dead keys as their accent: the key's label. Empty
    // when the layout is unknown or the key types no printable character there.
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

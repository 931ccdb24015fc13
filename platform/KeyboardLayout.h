// The user's keyboard layout as the desktop reports it, used to name keys the
// way the user's keyboard labels them. Reading it is the only platform part;
// naming a key from it is plain libxkbcommon.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>

struct xkb_keymap;
class QKeyEvent;
class QObject;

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

// The desktop's layout, followed while the application runs. Under X11 the XKB
// events of the application's connection tell of layout switches and new
// keymaps; under Wayland, where only the focused window hears of a switch, the
// symbol of each key event the application receives tells which layout of the
// keymap typed it. Needs a QGuiApplication; the user-interface thread only.
class DesktopLayout {
public:
    // The keymap read afresh, the active layout kept as followed so far.
    static const KeyboardLayout& Reread();
    // The layout as followed, read once when first asked for.
    static const KeyboardLayout& Current();
    // Learns the active layout from a key press `event`. The application's
    // key presses come here by themselves; a filter that keeps a key from
    // the rest of the application passes it on here first.
    static void Follow(const QKeyEvent& event);
    // Calls `changed` after each change of the active layout or the keymap,
    // for as long as `context` lives.
    static void Watch(QObject* context, std::function<void()> changed);
};

}  // namespace platform

// Qt key events to Windows virtual-key codes, the codes the button model keeps.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace platform {

// The Linux evdev code of the key `event` reports, which names the key's
// position whatever the layout: X11 and Wayland both give it plus 8 in
// nativeScanCode. 0 for an event without a scan code (synthetic events, other
// platforms).
std::uint16_t EvdevCodeOf(const QKeyEvent& event);

// The virtual-key code of the symbol that `event` reports, or 0 for a key with
// no code: the fallback for events without a scan code, as it names what the
// layout types rather than the key pressed. The native keysym (in
// nativeVirtualKey) decides where there is one: it alone tells left from right
// modifiers and keypad keys from their twins. Without it Qt's key code decides,
// left modifiers standing for both sides. Keypad digits give the keypad codes
// with Num Lock on and the navigation codes with it off; both Enter keys give
// Enter.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace platform

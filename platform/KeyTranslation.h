// Qt key events to Windows virtual-key codes, the codes the button model keeps.
#pragma once

#include <cstdint>

class QKeyEvent;

namespace platform {

// The virtual-key code of the key that `event` reports, or 0 for a key with
// no code. The native keysym (X11 and Wayland give one in nativeVirtualKey)
// decides where there is one: it alone tells left from right modifiers and
// keypad keys from their twins. Without it Qt's key code decides, left
// modifiers standing for both sides. Keypad digits give the keypad codes with
// Num Lock on and the navigation codes with it off; both Enter keys give
// Enter, as they share one virtual-key code.
std::uint16_t VirtualKeyOf(const QKeyEvent& event);

}  // namespace platform

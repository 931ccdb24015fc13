#include "platform/KeyboardLayout.h"

#include <xkbcommon/xkbcommon.h>

#include <array>

namespace platform {
namespace {

// Dead keys type nothing by themselves; their label is the accent they add.
struct DeadKey {
    xkb_keysym_t sym;
    const char* text;
};
constexpr std::array<DeadKey, 13> kDeadKeys = {{
    {XKB_KEY_dead_grave, "`"},      {XKB_KEY_dead_acute, "\u00B4"},
    {XKB_KEY_dead_circumflex, "^"}, {XKB_KEY_dead_tilde, "~"},
    {XKB_KEY_dead_macron, "\u00AF"}, {XKB_KEY_dead_breve, "\u02D8"},
    {XKB_KEY_dead_abovedot, "\u02D9"}, {XKB_KEY_dead_diaeresis, "\u00A8"},
    {XKB_KEY_dead_abovering, "\u00B0"}, {XKB_KEY_dead_doubleacute, "\u02DD"},
    {XKB_KEY_dead_caron, "\u02C7"}, {XKB_KEY_dead_cedilla, "\u00B8"},
    {XKB_KEY_dead_ogonek, "\u02DB"},
}};

// X keycodes are evdev codes plus 8.
constexpr xkb_keycode_t kEvdevOffset = 8;

}  // namespace

KeyboardLayout::KeyboardLayout(xkb_keymap* keymap, std::uint32_t layoutIndex)
    : layoutIndex_(layoutIndex) {
    if (keymap) keymap_.reset(xkb_keymap_ref(keymap), xkb_keymap_unref);
}

KeyboardLayout KeyboardLayout::FromNames(const char* model, const char* layout,
                                         const char* variant) {
    // No environment and no user include paths: the names alone decide.
    xkb_context* context =
        xkb_context_new(XKB_CONTEXT_NO_ENVIRONMENT_NAMES);
    if (!context) return {};
    const xkb_rule_names names{"evdev", model, layout, variant, ""};
    xkb_keymap* keymap = xkb_keymap_new_from_names(context, &names, XKB_KEYMAP_COMPILE_NO_FLAGS);
    xkb_context_unref(context);
    KeyboardLayout result(keymap, 0);
    if (keymap) xkb_keymap_unref(keymap);
    return result;
}

std::string KeyboardLayout::Label(std::uint16_t evdevCode) const {
    if (!keymap_) return {};
    xkb_keymap* keymap = keymap_.get();
    const xkb_keycode_t keycode = evdevCode + kEvdevOffset;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, keycode);
    if (layouts == 0) return {};
    // A key with fewer layouts than the keymap repeats its first ones, as XKB
    // wraps an out-of-range group.
    const xkb_layout_index_t layout = layoutIndex_ % layouts;
    const xkb_keysym_t* syms = nullptr;
    if (xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, 0, &syms) < 1) return {};
    const xkb_keysym_t sym = syms[0];
    for (const DeadKey& d : kDeadKeys)
        if (d.sym == sym) return d.text;
    const xkb_keysym_t upper = xkb_keysym_to_upper(sym);
    const std::uint32_t code = xkb_keysym_to_utf32(upper);
    // Control characters, blanks and keys without a character have no label.
    if (code <= 0x20 || (code >= 0x7F && code <= 0xA0)) return {};
    std::array<char, 8> text{};
    if (xkb_keysym_to_utf8(upper, text.data(), text.size()) <= 1) return {};
    return text.data();
}

}  // namespace platform

#include "platform/KeyboardLayout.h"

#include <QString>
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

// Keys that type no character but carry a printed name of their own: what a
// Japanese (jp106) or Korean keyboard prints on them.
struct NamedSym {
    xkb_keysym_t sym;
    const char* text;
};
constexpr std::array<NamedSym, 8> kNamedSyms = {{
    {XKB_KEY_Zenkaku_Hankaku, "\u534A\u89D2/\u5168\u89D2"},  // 半角/全角
    {XKB_KEY_Henkan_Mode, "\u5909\u63DB"},                     // 変換
    {XKB_KEY_Muhenkan, "\u7121\u5909\u63DB"},                 // 無変換
    {XKB_KEY_Hiragana_Katakana, "\u30AB\u30BF\u30AB\u30CA/\u3072\u3089\u304C\u306A"},
    {XKB_KEY_Katakana, "\u30AB\u30BF\u30AB\u30CA"},          // カタカナ
    {XKB_KEY_Hiragana, "\u3072\u3089\u304C\u306A"},          // ひらがな
    {XKB_KEY_Hangul, "\uD55C/\uC601"},                         // 한/영
    {XKB_KEY_Hangul_Hanja, "\uD55C\uC790"},                    // 한자
}};

// X keycodes are evdev codes plus 8.
constexpr xkb_keycode_t kEvdevOffset = 8;
// The Japanese keyboard's Yen key types a backslash but has "¥" printed on it.
constexpr std::uint16_t kYenKey = 124;

// The label of a character: upper case where that is one character that
// lower-cases back (so "ß", "µ" and "ı" stay as printed on the key).
std::string CharacterLabel(char32_t code) {
    const QString text = QString::fromUcs4(&code, 1);
    const QString upper = text.toUpper();
    const bool single = upper.size() == text.size() && upper.toLower() == text;
    return (single ? upper : text).toStdString();
}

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

std::uint32_t KeyboardLayout::LayoutCount() const {
    return keymap_ ? xkb_keymap_num_layouts(keymap_.get()) : 0;
}

KeyboardLayout KeyboardLayout::WithLayoutIndex(std::uint32_t layoutIndex) const {
    KeyboardLayout other = *this;
    if (layoutIndex < LayoutCount()) other.layoutIndex_ = layoutIndex;
    return other;
}

std::optional<std::uint32_t> KeyboardLayout::LayoutTyping(std::uint16_t evdevCode,
                                                          std::uint32_t keysym) const {
    if (!keymap_ || keysym == 0) return std::nullopt;
    xkb_keymap* keymap = keymap_.get();
    const xkb_keycode_t keycode = evdevCode + kEvdevOffset;
    const xkb_layout_index_t layouts = xkb_keymap_num_layouts_for_key(keymap, keycode);
    if (layouts == 0) return std::nullopt;
    const auto types = [&](xkb_layout_index_t layout) {
        const xkb_level_index_t levels = xkb_keymap_num_levels_for_key(keymap, keycode, layout);
        for (xkb_level_index_t level = 0; level < levels; ++level) {
            const xkb_keysym_t* syms = nullptr;
            const int n = xkb_keymap_key_get_syms_by_level(keymap, keycode, layout, level, &syms);
            for (int i = 0; i < n; ++i)
                if (syms[i] == keysym) return true;
        }
        return false;
    };
    // The active layout wins when it types the symbol too: a key alike in
    // every layout says nothing about which one is active.
    if (types(layoutIndex_ % layouts)) return layoutIndex_;
    const xkb_layout_index_t all = xkb_keymap_num_layouts(keymap);
    for (xkb_layout_index_t layout = 0; layout < all && layout < layouts; ++layout)
        if (types(layout)) return layout;
    return std::nullopt;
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
    for (const NamedSym& n : kNamedSyms)
        if (n.sym == sym) return n.text;
    if (evdevCode == kYenKey && sym == XKB_KEY_backslash) return "\u00A5";
    // The character first, then its upper case: keysyms have no case mapping
    // that is the same on every libxkbcommon version.
    const std::uint32_t code = xkb_keysym_to_utf32(sym);
    // Control characters, blanks and keys without a character have no label.
    if (code <= 0x20 || (code >= 0x7F && code <= 0xA0)) return {};
    return CharacterLabel(char32_t(code));
}

}  // namespace platform

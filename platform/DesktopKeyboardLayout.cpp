// Reads the desktop's keyboard layout: the one platform-dependent part of
// naming keys. Each reader returns no layout rather than fail.
#include <QAbstractNativeEventFilter>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QPointer>
#include <QTimer>
#include <sys/mman.h>
#include <unistd.h>
#include <wayland-client.h>
#include <xkbcommon/xkbcommon-x11.h>
#include <xkbcommon/xkbcommon.h>

#include <cstring>
#include <memory>
#include <utility>
#include <vector>

#include "platform/KeyTranslation.h"
#include "platform/KeyboardLayout.h"

namespace platform {
namespace {

using Context = std::unique_ptr<xkb_context, decltype(&xkb_context_unref)>;
using Keymap = std::unique_ptr<xkb_keymap, decltype(&xkb_keymap_unref)>;

// The core keyboard's keymap and locked group, over the application's own X
// connection (xcb is safe to share between threads and callers).
KeyboardLayout FromX11(xcb_connection_t* connection) {
    if (!xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                     XKB_X11_MIN_MINOR_XKB_VERSION,
                                     XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr, nullptr,
                                     nullptr, nullptr))
        return {};
    const std::int32_t device = xkb_x11_get_core_keyboard_device_id(connection);
    if (device == -1) return {};
    const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref);
    if (!context) return {};
    const Keymap keymap(xkb_x11_keymap_new_from_device(context.get(), connection, device,
                                                       XKB_KEYMAP_COMPILE_NO_FLAGS),
                        xkb_keymap_unref);
    if (!keymap) return {};
    xkb_state* state = xkb_x11_state_new_from_device(keymap.get(), connection, device);
    if (!state) return KeyboardLayout(keymap.get(), 0);
    const xkb_layout_index_t layout = xkb_state_serialize_layout(state, XKB_STATE_LAYOUT_EFFECTIVE);
    xkb_state_unref(state);
    return KeyboardLayout(keymap.get(), layout);
}

// What the Wayland listeners collect.
struct WaylandReading {
    wl_seat* seat = nullptr;
    bool hasKeyboard = false;
    xkb_context* context = nullptr;
    xkb_keymap* keymap = nullptr;
};

void OnGlobal(void* data, wl_registry* registry, std::uint32_t name, const char* interface,
              std::uint32_t /*version*/) {
    auto* r = static_cast<WaylandReading*>(data);
    if (!r->seat && std::strcmp(interface, wl_seat_interface.name) == 0)
        r->seat = static_cast<wl_seat*>(wl_registry_bind(registry, name, &wl_seat_interface, 1));
}
void OnGlobalRemove(void*, wl_registry*, std::uint32_t) {}
const wl_registry_listener kRegistryListener = {OnGlobal, OnGlobalRemove};

void OnCapabilities(void* data, wl_seat*, std::uint32_t capabilities) {
    static_cast<WaylandReading*>(data)->hasKeyboard = capabilities & WL_SEAT_CAPABILITY_KEYBOARD;
}
const wl_seat_listener kSeatListener = {OnCapabilities, nullptr};

void OnKeymap(void* data, wl_keyboard*, std::uint32_t format, std::int32_t fd, std::uint32_t size) {
    auto* r = static_cast<WaylandReading*>(data);
    if (format == WL_KEYBOARD_KEYMAP_FORMAT_XKB_V1 && size > 0 && !r->keymap) {
        void* map = mmap(nullptr, size, PROT_READ, MAP_PRIVATE, fd, 0);
        if (map != MAP_FAILED) {
            const char* text = static_cast<const char*>(map);
            r->keymap = xkb_keymap_new_from_buffer(r->context, text, strnlen(text, size),
                                                   XKB_KEYMAP_FORMAT_TEXT_V1,
                                                   XKB_KEYMAP_COMPILE_NO_FLAGS);
            munmap(map, size);
        }
    }
    close(fd);
}
void OnEnter(void*, wl_keyboard*, std::uint32_t, wl_surface*, wl_array*) {}
void OnLeave(void*, wl_keyboard*, std::uint32_t, wl_surface*) {}
void OnKey(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t) {}
void OnModifiers(void*, wl_keyboard*, std::uint32_t, std::uint32_t, std::uint32_t, std::uint32_t,
                 std::uint32_t) {}
const wl_keyboard_listener kKeyboardListener = {OnKeymap, OnEnter, OnLeave, OnKey, OnModifiers,
                                                nullptr};

// The compositor sends its keymap to every keyboard as it is created; a
// connection of our own asks for one without touching Qt's. Only the focused
// client hears of layout switches, so this reads the keymap's first layout.
KeyboardLayout FromWayland() {
    wl_display* display = wl_display_connect(nullptr);
    if (!display) return {};
    const Context context(xkb_context_new(XKB_CONTEXT_NO_FLAGS), xkb_context_unref);
    WaylandReading r;
    r.context = context.get();
    wl_registry* registry = wl_display_get_registry(display);
    wl_registry_add_listener(registry, &kRegistryListener, &r);
    wl_keyboard* keyboard = nullptr;
    if (context && wl_display_roundtrip(display) >= 0 && r.seat) {
        wl_seat_add_listener(r.seat, &kSeatListener, &r);
        if (wl_display_roundtrip(display) >= 0 && r.hasKeyboard) {
            keyboard = wl_seat_get_keyboard(r.seat);
            wl_keyboard_add_listener(keyboard, &kKeyboardListener, &r);
            wl_display_roundtrip(display);
        }
    }
    const Keymap keymap(r.keymap, xkb_keymap_unref);
    if (keyboard) wl_keyboard_destroy(keyboard);
    if (r.seat) wl_seat_destroy(r.seat);
    wl_registry_destroy(registry);
    wl_display_disconnect(display);
    return KeyboardLayout(keymap.get(), 0);
}

// XKB events as the X protocol lays them out (xcb/xkb.h itself is not valid
// C++): the event's kind in byte 1; a state notice's effective group in byte 13.
constexpr std::uint8_t kXkbNewKeyboardNotify = 0;
constexpr std::uint8_t kXkbMapNotify = 1;
constexpr std::uint8_t kXkbStateNotify = 2;
constexpr std::size_t kXkbStateGroupByte = 13;

xcb_connection_t* X11Connection() {
    if (QGuiApplication::platformName() != QLatin1String("xcb")) return nullptr;
    const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

// Follows the layout for DesktopLayout: sees every key event of the
// application and, under X11, every XKB event of its connection.
class Follower : public QObject, public QAbstractNativeEventFilter {
public:
    explicit Follower(QObject* parent) : QObject(parent) {
        qApp->installEventFilter(this);
        if (xcb_connection_t* connection = X11Connection()) {
            std::uint8_t firstEvent = 0;
            if (xkb_x11_setup_xkb_extension(connection, XKB_X11_MIN_MAJOR_XKB_VERSION,
                                            XKB_X11_MIN_MINOR_XKB_VERSION,
                                            XKB_X11_SETUP_XKB_EXTENSION_NO_FLAGS, nullptr,
                                            nullptr, &firstEvent, nullptr)) {
                xkbEvent_ = firstEvent;
                qApp->installNativeEventFilter(this);
            }
        }
    }
    ~Follower() override {
        if (xkbEvent_) qApp->removeNativeEventFilter(this);
    }

    const KeyboardLayout& Layout() {
        if (!read_) Reread();
        return layout_;
    }
    void Reread() {
        read_ = true;
        const std::uint32_t index = layout_.LayoutIndex();
        KeyboardLayout fresh = DesktopKeyboardLayout();
        // Wayland's reading knows no active layout: keep the one followed.
        if (!X11Connection()) fresh = fresh.WithLayoutIndex(index);
        layout_ = fresh;
    }
    void Watch(QObject* context, std::function<void()> changed) {
        std::erase_if(watchers_, [](const auto& w) { return w.first.isNull(); });
        watchers_.emplace_back(context, std::move(changed));
    }

    void Follow(const QKeyEvent& key) {
        if (const std::uint16_t code = EvdevCodeOf(key)) {
            if (const auto index = Layout().LayoutTyping(code, key.nativeVirtualKey()))
                SetLayoutIndex(*index);
        }
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // A key event reaches its window first; that pass is enough.
        if (event->type() == QEvent::KeyPress && watched->isWindowType())
            Follow(*static_cast<const QKeyEvent*>(event));
        return QObject::eventFilter(watched, event);
    }

    bool nativeEventFilter(const QByteArray& type, void* message, qintptr*) override {
        if (type != "xcb_generic_event_t" || !read_) return false;
        const auto* event = static_cast<const xcb_generic_event_t*>(message);
        if ((event->response_type & 0x7F) != xkbEvent_) return false;
        const auto* bytes = static_cast<const std::uint8_t*>(message);
        switch (bytes[1]) {
        case kXkbStateNotify:
            SetLayoutIndex(bytes[kXkbStateGroupByte]);
            break;
        case kXkbNewKeyboardNotify:
        case kXkbMapNotify:
            // A new keymap comes as several events; read it once they are in.
            if (!rereadQueued_) {
                rereadQueued_ = true;
                QTimer::singleShot(0, this, [this] {
                    rereadQueued_ = false;
                    Reread();
                    Notify();
                });
            }
            break;
        default:
            break;
        }
        return false;  // Qt's own keyboard needs every event too
    }

private:
    void SetLayoutIndex(std::uint32_t index) {
        if (index == layout_.LayoutIndex() || index >= layout_.LayoutCount()) return;
        layout_ = layout_.WithLayoutIndex(index);
        Notify();
    }
    void Notify() {
        // A watcher may add watchers; walk a copy.
        std::erase_if(watchers_, [](const auto& w) { return w.first.isNull(); });
        const auto watchers = watchers_;
        for (const auto& [context, changed] : watchers)
            if (context) changed();
    }

    KeyboardLayout layout_;
    bool read_ = false;
    bool rereadQueued_ = false;
    std::uint8_t xkbEvent_ = 0;  // the XKB extension's first event number; 0: none
    std::vector<std::pair<QPointer<QObject>, std::function<void()>>> watchers_;
};

Follower& TheFollower() {
    static QPointer<Follower> follower;
    if (!follower) follower = new Follower(qApp);
    return *follower;
}

}  // namespace

const KeyboardLayout& DesktopLayout::Reread() {
    TheFollower().Reread();
    return TheFollower().Layout();
}

const KeyboardLayout& DesktopLayout::Current() { return TheFollower().Layout(); }

void DesktopLayout::Follow(const QKeyEvent& event) { TheFollower().Follow(event); }

void DesktopLayout::Watch(QObject* context, std::function<void()> changed) {
    TheFollower().Watch(context, std::move(changed));
}

KeyboardLayout DesktopKeyboardLayout() {
    if (!qGuiApp) return {};
    const QString platform = QGuiApplication::platformName();
    // Other platforms (offscreen among them) may offer the X11 interface
    // without a connection.
    if (platform == QLatin1String("xcb")) {
        const auto* x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
        if (x11 && x11->connection()) return FromX11(x11->connection());
    } else if (platform.startsWith(QLatin1String("wayland"))) {
        return FromWayland();
    }
    return {};
}

}  // namespace platform

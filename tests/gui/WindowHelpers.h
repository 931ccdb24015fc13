// Small helpers that the window suites share: device events delivered, a
// wheel turned, the configuration writes counted.
#pragma once

#include <QApplication>
#include <QWheelEvent>
#include <QWidget>
#include <cstddef>

#include "sim/VirtualMouse.h"

// Delivers the monitor's events that are waiting, as the event loop would.
inline void Deliver() {
    for (int i = 0; i < 3; ++i) QCoreApplication::sendPostedEvents();
}

// Turns the mouse wheel over the middle of `w` by `steps` notches (up when positive).
inline void Wheel(QWidget* w, int steps) {
    const QPointF at(w->width() / 2.0, w->height() / 2.0);
    QWheelEvent event(at, w->mapToGlobal(at), QPoint(), QPoint(0, 120 * steps), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(w, &event);
}

// Configuration writes (report 0xA0, command 0x11) that reached the mouse.
inline std::size_t WritesSent() {
    std::size_t n = 0;
    for (const auto& c : sim::CallsOf(sim::Op::Send))
        n += c.data.size() == 1041 && c.data[1] == 0x11;
    return n;
}

// Acting inside a modal dialog of the tool from the test, while its exec()
// runs: the dialog is found as it opens, then `act` works it.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QPointer>
#include <QTimer>
#include <QtTest>
#include <functional>
#include <utility>

namespace when_open {

// Watches the application's Show events for the first dialog of type T, and
// runs `act` on it from the event loop its exec() runs. Gone once it acted,
// or once its bound passed, which fails the test naming the dialog.
template <class T>
class Watcher : public QObject {
public:
    Watcher(std::function<void(T*)> act, int boundMs) : act_(std::move(act)) {
        qApp->installEventFilter(this);
        QTimer::singleShot(0, this, [this] {
            // Open already: shown before the watch began.
            auto* open = dynamic_cast<T*>(QApplication::activeModalWidget());
            if (open != nullptr && open->isVisible()) Take(open);
        });
        QTimer::singleShot(boundMs, this, [this, boundMs] {
            if (taken_) return;
            const QByteArray what = QByteArray("the ") + T::staticMetaObject.className() +
                                    " never opened (bound " + QByteArray::number(boundMs) + " ms)";
            QTest::qFail(what.constData(), __FILE__, __LINE__);
            deleteLater();
        });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (!taken_ && event->type() == QEvent::Show)
            if (auto* dlg = dynamic_cast<T*>(watched); dlg != nullptr && dlg->isWindow()) Take(dlg);
        return false;
    }

private:
    void Take(T* dlg) {
        if (taken_) return;
        taken_ = true;
        qApp->removeEventFilter(this);
        // From the dialog's own loop, once its exec() runs.
        QTimer::singleShot(0, this, [this, open = QPointer<T>(dlg)] {
            if (open) {
                act_(open);
                if (open && open->isVisible()) {
                    if (!QTest::currentTestFailed())
                        QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
                    open->reject();
                }
            }
            deleteLater();
        });
    }
    std::function<void(T*)> act_;
    bool taken_ = false;
};

}  // namespace when_open

// Runs `act` on the modal dialog of type T as soon as it opens; a dialog that
// does not open within `boundMs` fails the test, and a dialog that `act`
// leaves open is a failure and is cancelled so the test goes on.
template <class T>
inline void WhenOpen(std::function<void(T*)> act, int boundMs = 5000) {
    new when_open::Watcher<T>(std::move(act), boundMs);
}

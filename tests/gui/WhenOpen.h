// Acting inside a modal dialog of the tool from the test, while its exec()
// runs: the dialog is found once it is open, then `act` works it.
#pragma once

#include <QApplication>
#include <QTimer>
#include <QtTest>
#include <functional>

// Runs `act` on the modal dialog of type T once it is open; a dialog that
// `act` leaves open is a failure, and is cancelled so the test goes on.
template <class T>
inline void WhenOpen(std::function<void(T*)> act, int triesLeft = 200) {
    QTimer::singleShot(triesLeft == 200 ? 0 : 10, [act, triesLeft] {
        auto* dlg = dynamic_cast<T*>(QApplication::activeModalWidget());
        if (!dlg || !dlg->isVisible()) {
            if (triesLeft > 0)
                WhenOpen<T>(act, triesLeft - 1);
            else
                QTest::qFail("the dialog did not open", __FILE__, __LINE__);
            return;
        }
        act(dlg);
        if (dlg->isVisible()) {
            if (!QTest::currentTestFailed()) QTest::qFail("the dialog stayed open", __FILE__, __LINE__);
            dlg->reject();
        }
    });
}

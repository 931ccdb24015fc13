// Answers every message box of the tool that opens while it lives, once the
// box has taken the focus as a real one does, and keeps what each one showed.
// For a test that counts the boxes; WhenOpen works one dialog that must open.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDeadlineTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QtTest>

class MessageBoxes {
public:
    MessageBoxes() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            if (box != waitingFor_) {
                waitingFor_ = box;
                activationBound_.setRemainingTime(5000);
            }
            if (QApplication::activeWindow() != box) {
                if (!activationBound_.hasExpired()) return;
                QTest::qFail(qPrintable(QStringLiteral("the box \"%1\" never took the focus (bound 5 s)")
                                            .arg(box->text())),
                             __FILE__, __LINE__);
            }
            waitingFor_ = nullptr;
            texts << box->text();
            titles << box->windowTitle();
            buttonCounts << int(box->buttons().size());
            box->accept();
        });
        timer_.start();
    }
    QStringList texts;  // one per box, in order
    QStringList titles;
    QList<int> buttonCounts;

private:
    QTimer timer_;
    QPointer<QMessageBox> waitingFor_;  // the box open now, waited on to take the focus
    QDeadlineTimer activationBound_;
};

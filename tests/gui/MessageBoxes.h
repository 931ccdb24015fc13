// Answers every message box of the tool that opens while it lives, once the
// box has taken the focus as a real one does, and keeps what each one showed.
// For a test that counts the boxes; WhenOpen works one dialog that must open.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QStringList>
#include <QTimer>

class MessageBoxes {
public:
    MessageBoxes() {
        timer_.setInterval(0);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) return;
            if (QApplication::activeWindow() != box && ++waited_ < 100) return;
            waited_ = 0;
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
    int waited_ = 0;
};

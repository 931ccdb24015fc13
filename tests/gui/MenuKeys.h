// Choosing an item of the Button Mapping page's action menu with the keyboard
// alone, as a user does: arrows, Right into a submenu, Enter.
#pragma once

#include <QAction>
#include <QMenu>
#include <QtTest>

// The item of command `id` in `menu` or its submenus, or null.
inline QAction* FindCommand(QMenu* menu, int id) {
    for (QAction* a : menu->actions()) {
        if (a->menu()) {
            if (QAction* found = FindCommand(a->menu(), id)) return found;
        } else if (a->data().toInt() == id) {
            return a;
        }
    }
    return nullptr;
}

// Down-arrows to `target` in the open `menu`.
inline void MoveTo(QMenu* menu, QAction* target) {
    for (int i = 0; i < 20 && menu->activeAction() != target; ++i) QTest::keyClick(menu, Qt::Key_Down);
    QCOMPARE(menu->activeAction(), target);
}

// Chooses command `id` in the open action menu with the keyboard only.
inline void ChooseByKeys(QMenu* top, int id) {
    QVERIFY(top->isVisible());
    QAction* target = FindCommand(top, id);
    QVERIFY(target);
    auto* owner = qobject_cast<QMenu*>(target->parent());
    QVERIFY(owner);
    if (owner != top) {
        MoveTo(top, owner->menuAction());
        QTest::keyClick(top, Qt::Key_Right);
        QVERIFY(owner->isVisible());
        MoveTo(owner, target);
    } else {
        MoveTo(top, target);
    }
    QTest::keyClick(owner, Qt::Key_Return);
    QCoreApplication::processEvents();  // the choice arrives after the menu has closed
}

// The window at the scale in QT_SCALE_FACTOR (the suite runs it at 1 to 2 in
// steps of 0.25): the pages' frame is whole in the window's device pixels, and
// the longest SPDT mode fits its combo's field.
#include <QComboBox>
#include <QLineEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QtTest>
#include <cmath>
#include <memory>

#include "app/CUpdaterDlg.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CSensorDlg.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "TestWorld.h"
#include "WindowFixture.h"

class ScaleTest : public QObject, WindowFixture {
    Q_OBJECT

private slots:
    void init() { ResetTestWorld(); }
    void cleanup() { Close(); }

    // On a screen that shows it whole the window keeps its template's size,
    // and the pages do not scroll.
    void windowKeepsItsSize() {
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QCOMPARE(dlg->size(), platform::DialogSizePixels(res::Template(res::main_window::kTemplate)));
        auto* area = dlg->findChild<QScrollArea*>(QStringLiteral("pageScrollArea"));
        QVERIFY(area != nullptr);
        QVERIFY(!area->verticalScrollBar()->isVisible());
        QVERIFY(!area->horizontalScrollBar()->isVisible());
        QCOMPARE(area->viewport()->size(), dlg->BasicPage().size());
    }

    // Every device pixel along the four edges, inside the widget's rounded
    // rectangle, is border, except where the tab bar lies over the top edge.
    void pagesFrameIsWhole() {
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        for (int tab = 0; tab < 3; ++tab) {
            platform::Control<QTabBar>(dlg.get(), res::main_window::kTabControl)->setCurrentIndex(tab);
            const QImage image = dlg->grab().toImage();
            const qreal ratio = image.devicePixelRatio();
            const QRect frame = platform::TabPageArea(dlg.get(), res::main_window::kTabControl)->geometry();
            const QRect bar = platform::FindControl(dlg.get(), res::main_window::kTabControl)->geometry();
            const int x0 = int(std::ceil(frame.left() * ratio));
            const int x1 = int(std::floor((frame.right() + 1) * ratio)) - 1;
            const int y0 = int(std::ceil(frame.top() * ratio));
            const int y1 = int(std::floor((frame.bottom() + 1) * ratio)) - 1;
            const int barBottom = int(std::ceil((bar.bottom() + 1) * ratio));
            const int barRight = int(std::ceil((bar.right() + 1) * ratio));
            const QRgb background = image.pixel(x0 + 20, y1 - 20);  // inside, on no control
            const QRgb border = image.pixel((x0 + x1) / 2, y1);
            QVERIFY2(qGray(border) < qGray(background) - 20, "the bottom edge is no border");
            const auto check = [&](int x, int y) {
                if (image.pixel(x, y) != border)
                    QFAIL(qPrintable(QStringLiteral("tab %1: no border at device pixel %2,%3")
                                         .arg(tab).arg(x).arg(y)));
            };
            for (int y = barBottom; y <= y1; ++y) {
                check(x0, y);
                check(x1, y);
            }
            for (int x = x0; x <= x1; ++x) check(x, y1);
            for (int x = barRight; x <= x1; ++x) check(x, y0);
        }
    }

    // "Zelo Speed Mode", the longest entry, fits the field of both SPDT combos
    // without scrolling: the field's text area holds its width and the cursor.
    void spdtModeFitsItsCombo() {
        Start(true);
        dlg->show();
        platform::Control<QTabBar>(dlg.get(), res::main_window::kTabControl)->setCurrentIndex(1);
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        for (int id : {res::advanced::kLeftSpdtCombo, res::advanced::kRightSpdtCombo}) {
            auto* combo = platform::Control<QComboBox>(&dlg->AdvancedPage(), id);
            QVERIFY(combo->lineEdit() != nullptr);
            QLineEdit* field = combo->lineEdit();
            const QString text = combo->itemText(1);
            QCOMPARE(text, QStringLiteral("Zelo Speed Mode"));
            // QLineEdit keeps 2 pixels free on each side of its text.
            const QMargins margins = field->textMargins();
            const int room = field->contentsRect().width() - margins.left() - margins.right() - 4;
            const int needed = field->fontMetrics().horizontalAdvance(text) + 1;
            QVERIFY2(needed <= room, qPrintable(QStringLiteral("%1 needs %2 px, has %3")
                                                    .arg(id).arg(needed).arg(room)));
            // Still inside the page.
            QVERIFY(combo->geometry().right() < dlg->AdvancedPage().width());
        }
    }
};

QTEST_MAIN(ScaleTest)
#include "ScaleTest.moc"

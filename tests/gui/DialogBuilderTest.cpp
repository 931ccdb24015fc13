/*
 * Builds controls from the dialog templates into throwaway host widgets and checks their identity,
 * text, placement, tab order, input, accessibility and painting. Where a test has a `_data`
 * partner, QtTest runs it once per row, and the test fetches each column by the name and type
 * given there. Expected places are mostly written in dialog units and turned into pixels by
 * Pixels, so they follow the font instead of fixed pixel numbers. Each host is local to its test
 * and takes its controls with it, but the style and the pixmap cache belong to the whole
 * application.
 */
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDialog>
#include <QFrame>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPixmapCache>
#include <QPushButton>
#include <QSet>
#include <QSlider>
#include <QTabBar>
#include <QtTest>
#include <map>
#include <string_view>
#include <QAccessible>

#include "platform/DialogBuilder.h"
#include "res/DialogCaptions.h"
#include "res/DialogTemplates.h"

using platform::Control;
using platform::FindControl;

namespace {

// The base units come from the template's own font, so the result needs no widget and can be
// compared with what a finished build placed.
QRect Pixels(const res::DialogTemplate& dialog, res::UnitRect r) {
    const platform::Rect p = platform::MapDialogRect(
        {r.x, r.y, r.width, r.height}, platform::BaseUnitsFor(platform::DialogFont(dialog)));
    return {p.x, p.y, p.width, p.height};
}

// The text a control shows, whatever its kind.
QString ShownText(QWidget* w) {
    if (auto* label = qobject_cast<QLabel*>(w)) return label->text();
    if (auto* button = qobject_cast<QAbstractButton*>(w)) return button->text();
    if (auto* group = qobject_cast<QGroupBox*>(w)) return group->title();
    // Sliders, edits and combo boxes end here; the empty result makes transcription() compare the
    // accessible name instead.
    return {};
}

}  // namespace

class DialogBuilderTest : public QObject {
    Q_OBJECT

private slots:
    void everyTemplate_data();
    void everyTemplate();
    void transcription_data();
    void transcription();
    void placementFollowsDialogUnits();
    void tabOrderIsTemplateOrder();
    void tabControlIsABarOverAPageArea();
    void combosAndEdits();
    void hiddenControlsStayHidden();
    // QtTest runs the slots in the order declared here. This one asks whether the process has
    // loaded an image plugin, so an earlier test that loads one would make it fail.
    void groupBoxPaintsAsFusionDrawsIt();
    void screenReadersReadValuesAndCaptions_data();
    void screenReadersReadValuesAndCaptions();
};

// screenReadersReadValuesAndCaptions_data() calls this too, so an ID added to the list runs
// through both tests.
void DialogBuilderTest::everyTemplate_data() {
    QTest::addColumn<int>("templateId");
    for (int id : {102, 135, 139, 140, 150, 152}) QTest::newRow(qPrintable(QString::number(id))) << id;
}

// Checked on a QDialog, where push buttons would otherwise be auto-default.
void DialogBuilderTest::everyTemplate() {
    QFETCH(int, templateId);
    const res::DialogTemplate& dialog = res::Template(templateId);
    QDialog host;
    platform::BuildControls(&host, dialog);

    QSet<int> ids;
    QSet<QString> names;  // of the controls without text: each tells itself apart
    for (const res::ControlTemplate& c : dialog.controls) {
        // Several controls may share kNoId, so they are passed over before the duplicate check.
        if (c.id == res::kNoId) continue;
        QVERIFY2(!ids.contains(c.id), qPrintable(QString("duplicate id %1").arg(c.id)));
        ids.insert(c.id);
        QWidget* w = FindControl(&host, c.id);
        QVERIFY2(w, qPrintable(QString("control %1 not found").arg(c.id)));
        // An empty label is exempt: it shows a value later and is read by that text. Any other
        // control without text has only its accessible name to tell it apart.
        if (c.text.empty() && c.kind != res::ControlKind::Label) {
            QVERIFY2(!w->accessibleName().isEmpty(), qPrintable(QString("%1 unnamed").arg(c.id)));
            QVERIFY2(!names.contains(w->accessibleName()),
                     qPrintable(QString("%1 shares its name").arg(c.id)));
            names.insert(w->accessibleName());
        }
    }
    // Inside a QDialog a QPushButton is auto-default unless told otherwise, and Enter pressed in
    // another control could then click it.
    for (QPushButton* button : host.findChildren<QPushButton*>()) {
        QVERIFY(!button->autoDefault());
        QVERIFY(!button->isDefault());
    }
    // Looking up the "no ID" value must find nothing, even where the template has controls that
    // carry it.
    QCOMPARE(FindControl(&host, res::kNoId), nullptr);
}

// The expected values are written out by hand, because values taken from the template would only
// be compared with themselves. An ID is unique only within its template: 1039 is "Factory Reset"
// in 102 and "OK" in 150, so each row gives both numbers. The QRect holds x, y, width and height
// in dialog units, not pixels.
void DialogBuilderTest::transcription_data() {
    QTest::addColumn<int>("templateId");
    QTest::addColumn<int>("id");
    QTest::addColumn<QString>("text");  // shown text, or the accessible name
    // Labels that show a value start empty and carry no name (the value is read).
    QTest::addColumn<QRect>("units");

    QTest::newRow("102 firmware") << 102 << 1027 << "" << QRect(87, 26, 42, 12);
    QTest::newRow("102 reset") << 102 << 1039 << "Factory Reset" << QRect(368, 53, 54, 14);
    QTest::newRow("102 apply") << 102 << 1043 << "APPLY" << QRect(372, 410, 50, 14);
    QTest::newRow("135 stage 1 X") << 135 << 1029 << "CPI 1 X slider" << QRect(60, 66, 300, 15);
    QTest::newRow("135 stage 1 Y edit") << 135 << 1025 << "CPI 1 Y value" << QRect(367, 84, 41, 14);
    QTest::newRow("135 calibration") << 135 << 1061 << "Surface Calibration"
                                     << QRect(240, 11, 168, 18);
    QTest::newRow("135 stage 4 swatch") << 135 << 1053 << "CPI 4 colour" << QRect(15, 256, 15, 8);
    QTest::newRow("139 wheel down") << 139 << 1044 << "SCROLL DOWN" << QRect(90, 156, 132, 14);
    QTest::newRow("139 left-handed") << 139 << 1028 << "Left-handed Mode" << QRect(24, 18, 73, 10);
    QTest::newRow("140 forward edit") << 140 << 1071 << "Forward Button Multiclick Filter value"
                                      << QRect(268, 165, 41, 14);
    QTest::newRow("140 forward slider") << 140 << 1035 << "Forward Button Multiclick Filter"
                                        << QRect(122, 162, 138, 15);
    QTest::newRow("140 glass") << 140 << 1031 << "Glass Mode" << QRect(318, 23, 51, 10);
    QTest::newRow("150 Y edit") << 150 << 1079 << "Y value" << QRect(344, 69, 41, 14);
    QTest::newRow("150 OK") << 150 << 1039 << "OK" << QRect(336, 108, 50, 14);
    QTest::newRow("152 key name") << 152 << 1074 << "" << QRect(76, 29, 62, 12);
    QTest::newRow("152 alt") << 152 << 1078 << "ALT" << QRect(174, 68, 28, 10);
}

void DialogBuilderTest::transcription() {
    QFETCH(int, templateId);
    QFETCH(int, id);
    QFETCH(QString, text);
    QFETCH(QRect, units);
    const res::DialogTemplate& dialog = res::Template(templateId);
    QWidget host;
    platform::BuildControls(&host, dialog);

    QWidget* w = FindControl(&host, id);
    QVERIFY(w);
    const QString shown = ShownText(w);
    // Row "135 stage 1 X" is a slider, so ShownText gives nothing and its name "CPI 1 X slider" is
    // compared. Row "102 firmware" expects "", which passes only if both the text and the name are
    // empty.
    QCOMPARE(shown.isEmpty() ? w->accessibleName() : shown, text);
    QCOMPARE(w->geometry(),
             Pixels(dialog, {units.x(), units.y(), units.width(), units.height()}));
}

void DialogBuilderTest::placementFollowsDialogUnits() {
    const res::DialogTemplate& dialog = res::Template(res::basic::kTemplate);
    QWidget host;
    platform::BuildControls(&host, dialog);

    // These units are measured from the host's font after the build, so the size check below also
    // needs that font to measure like the one DialogSizePixels uses.
    const platform::DialogBaseUnits base = platform::BaseUnitsFor(host.font());
    QVERIFY(base.x > 0 && base.y > 0);
    // Horizontal units are quarters of base.x and vertical ones eighths of base.y: with a base of
    // 8 by 16, 418 by 334 units make 836 by 668 pixels.
    QCOMPARE(platform::DialogSizePixels(dialog),
             QSize(platform::MulDiv(418, base.x, 4), platform::MulDiv(334, base.y, 8)));

    // A combo's template height is its drop-down; the field keeps its own height.
    auto* combo = Control<QComboBox>(&host, res::basic::kStageCountCombo);
    QVERIFY(combo);
    const QRect full = Pixels(dialog, {66, 39, 66, 66});
    QCOMPARE(combo->geometry(), QRect(full.topLeft(), QSize(full.width(), combo->sizeHint().height())));

    // Text of a control without an ID is placed too.
    QLabel* cpiLevels = nullptr;
    // FindControl cannot reach a control without an ID, so the label is searched for by its text,
    // which ends in a full-width colon.
    for (QLabel* label : host.findChildren<QLabel*>()) {
        if (label->text() == QString::fromUtf8("CPI Levels\uFF1A")) cpiLevels = label;
    }
    QVERIFY(cpiLevels);
    QCOMPARE(cpiLevels->geometry(), Pixels(dialog, {24, 41, 42, 8}));
}

void DialogBuilderTest::tabOrderIsTemplateOrder() {
    QDialog dialog;
    platform::BuildControls(&dialog, res::Template(res::fixed_cpi::kTemplate));
    dialog.resize(platform::DialogSizePixels(res::Template(res::fixed_cpi::kTemplate)));
    dialog.show();
    // Without an active window there is no focus widget, and the key clicks below would have no
    // target.
    QVERIFY(QTest::qWaitForWindowActive(&dialog));

    using namespace res::fixed_cpi;
    // The list starts with the control after kXEdit and ends with kXEdit itself, so six Tabs also
    // prove that the order wraps round.
    const int expected[] = {kXSlider, kXySettingsCheck, kYEdit, kYSlider, kOkButton, kXEdit};
    FindControl(&dialog, kXEdit)->setFocus();
    for (int id : expected) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        QCOMPARE(QApplication::focusWidget(), FindControl(&dialog, id));
    }
}

void DialogBuilderTest::tabControlIsABarOverAPageArea() {
    const res::DialogTemplate& dialog = res::Template(res::main_window::kTemplate);
    QWidget host;
    platform::BuildControls(&host, dialog);

    auto* bar = Control<QTabBar>(&host, res::main_window::kTabControl);
    QVERIFY(bar);
    QCOMPARE(bar->accessibleName(), QString("Settings pages"));
    // One template control becomes two widgets: the bar is found by the control's ID, the page
    // area through TabPageArea. The area fills the whole template rectangle, and the bar lies over
    // its top-left corner with less height.
    QFrame* area = platform::TabPageArea(&host, res::main_window::kTabControl);
    QVERIFY(area);
    const QRect full = Pixels(dialog, {12, 88, 420, 308});
    QCOMPARE(area->geometry(), full);
    QCOMPARE(bar->geometry().topLeft(), full.topLeft());
    QVERIFY(bar->height() > 0 && bar->height() < full.height());
}

void DialogBuilderTest::combosAndEdits() {
    QWidget basic;
    platform::BuildControls(&basic, res::Template(res::basic::kTemplate));
    auto* lod = Control<QComboBox>(&basic, res::basic::kLodCombo);
    QVERIFY(lod);
    QVERIFY(!lod->isEditable());
    QCOMPARE(lod->count(), 3);
    QCOMPARE(lod->itemText(0), QString("0.7mm"));

    QWidget advanced;
    platform::BuildControls(&advanced, res::Template(res::advanced::kTemplate));
    auto* spdt = Control<QComboBox>(&advanced, res::advanced::kLeftSpdtCombo);
    QVERIFY(spdt);
    // The edit field is made when the combo first shows, with the item's start in view.
    spdt->setCurrentIndex(2);
    // Showing the page is what makes the combo editable, so the index is set before it and the
    // checks on the edit field come after.
    advanced.show();
    QVERIFY(spdt->isEditable());
    QCOMPARE(spdt->insertPolicy(), QComboBox::NoInsert);
    QCOMPARE(spdt->itemText(2), QString("Zelo Safe Mode"));
    QCOMPARE(spdt->currentText(), QString("Zelo Safe Mode"));
    // QLineEdit leaves the cursor at the end of a text it is given, which would scroll a long
    // item's start out of view; position 0 keeps the start visible.
    QCOMPARE(spdt->lineEdit()->cursorPosition(), 0);
    // The "x" goes in at the cursor and Return commits the changed text; under NoInsert the list
    // must still hold its three items.
    QTest::keyClicks(spdt->lineEdit(), "x");
    QTest::keyClick(spdt->lineEdit(), Qt::Key_Return);
    QCOMPARE(spdt->count(), 3);  // typed text is never a new item

    // Numeric edits take digits only.
    auto* edit = Control<QLineEdit>(&advanced, res::advanced::kRowEdit[4]);
    QVERIFY(edit);
    // The text is typed key by key because setText would bypass the input check. The letter, the
    // minus and the space are refused, leaving "123".
    QTest::keyClicks(edit, "1a2-3 ");
    QCOMPARE(edit->text(), QString("123"));

    auto* slider = Control<QSlider>(&advanced, res::advanced::kRowSlider[0]);
    QVERIFY(slider);
    QCOMPARE(slider->orientation(), Qt::Horizontal);
    QCOMPARE(slider->tickPosition(), QSlider::NoTicks);
}

void DialogBuilderTest::hiddenControlsStayHidden() {
    QWidget host;
    platform::BuildControls(&host, res::Template(res::basic::kTemplate));
    // A child counts as visible only while its parent is shown, so the last check needs this;
    // isHidden() instead tells whether the control itself was hidden.
    host.show();
    QVERIFY(FindControl(&host, res::basic::kApplyCpiButton)->isHidden());
    QVERIFY(FindControl(&host, res::basic::kSurfaceCalibrationButton)->isHidden());
    QVERIFY(FindControl(&host, res::basic::kStageCountCombo)->isVisible());
}

void DialogBuilderTest::screenReadersReadValuesAndCaptions_data() {
    everyTemplate_data();
}

namespace {

// The accessible objects that `w` names as its captions (label relation).
QStringList CaptionsOf(QWidget* w) {
    QStringList captions;
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(w);
    // A widget without an accessible object gives an empty list, which the callers' comparisons
    // then report as a missing caption.
    if (iface == nullptr) return captions;
    for (const auto& [other, relation] : iface->relations(QAccessible::Label))
        captions << other->text(QAccessible::Name);
    return captions;
}

}  // namespace

// What a screen reader gets: a label reads as its text, a shown value
// included, and every captioned control reaches its caption through the label
// relation. Combo boxes and sliders all have one: on Linux a combo box reads
// as its current text ("OFF", "1000Hz"), so the caption is its only name.
void DialogBuilderTest::screenReadersReadValuesAndCaptions() {
    QFETCH(int, templateId);
    const res::DialogTemplate& dialog = res::Template(templateId);
    QWidget host;
    platform::BuildControls(&host, dialog);

    for (QLabel* label : host.findChildren<QLabel*>()) {
        // An empty label would only compare an empty name with an empty text, so it gets a sample
        // value before its name is read.
        if (label->text().isEmpty()) label->setText(QStringLiteral("V9.99"));  // a value shown
        QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(label);
        QVERIFY(iface);
        QCOMPARE(iface->text(QAccessible::Name), label->text());
    }

    std::map<std::string_view, int> seen;
    for (const res::CaptionLink& link : res::Captions(templateId)) {
        // The caption is a string_view, which need not end in a null, so its length is passed
        // along.
        const QString caption =
            QString::fromUtf8(link.caption.data(), qsizetype(link.caption.size()));
        QWidget* control = FindControl(&host, link.controlId);
        QVERIFY2(control, qPrintable(QString("no control %1").arg(link.controlId)));
        // Comparing whole lists also fails a control that has a second caption besides the right
        // one.
        QCOMPARE(CaptionsOf(control), QStringList{caption});
        // The n-th link of a text names the n-th label of that text.
        int nth = seen[link.caption]++;
        // Only labels with the caption's text count nth down. For the second link of a text nth
        // starts at 1: the first such label lowers it to 0, the second finds 0 and is taken, and
        // later ones see a negative number.
        QLabel* label = nullptr;
        for (QLabel* l : host.findChildren<QLabel*>(Qt::FindDirectChildrenOnly))
            if (l->text() == caption && nth-- == 0) label = l;
        QVERIFY(label);
        QCOMPARE(label->buddy(), control);
        // A caption stands just left of its control (within 30 dialog units), on its row.
        const QRect c = control->geometry(), l = label->geometry();
        // With a base x of 8, 30 units are 60 pixels, so a gap of 1 to 59 passes. QRect's right()
        // is the last pixel inside, so a label touching its control has a gap of 1, not 0.
        const int near = Pixels(dialog, {0, 0, 30, 0}).width();
        QVERIFY2(l.right() < c.left() && c.left() - l.right() < near &&
                     l.center().y() >= c.top() && l.center().y() <= c.bottom(),
                 qPrintable(caption + " is not beside " + control->objectName()));
    }

    // The loop above sees only controls that have a link in the table; this one starts from the
    // widgets, so a combo box or slider left out of the table fails here.
    QList<QWidget*> mustHaveCaption;
    for (QComboBox* combo : host.findChildren<QComboBox*>()) mustHaveCaption << combo;
    for (QSlider* slider : host.findChildren<QSlider*>()) mustHaveCaption << slider;
    for (QWidget* w : mustHaveCaption)
        QVERIFY2(CaptionsOf(w).size() == 1, qPrintable(w->objectName() + " has no caption"));
}

// The builder puts Fusion's group-box frame into the pixmap cache, decoded
// without the image-format plugins (which loading it by name would open, one
// by one); the frame painted from it is Fusion's own.
void DialogBuilderTest::groupBoxPaintsAsFusionDrawsIt() {
    // A loaded plugin is a shared library mapped into the process, so its path appears in Linux's
    // own map list. Where that list cannot be opened the answer is false.
    const auto imagePluginsLoaded = [] {
        QFile maps(QStringLiteral("/proc/self/maps"));
        return maps.open(QIODevice::ReadOnly) && maps.readAll().contains("/imageformats/");
    };
    QApplication::setStyle(QStringLiteral("fusion"));
    // Emptied before the build, so that a frame found in the cache comes from this build and not
    // from an earlier test.
    QPixmapCache::clear();
    QWidget host;
    platform::BuildControls(&host, res::Template(res::main_window::kTemplate));
    // value(0) gives a null pointer for an empty list, which the next check reports.
    QGroupBox* group = host.findChildren<QGroupBox*>().value(0);
    QVERIFY(group);
    QVERIFY(!imagePluginsLoaded());
    const QImage preloaded = group->grab().toImage();
    // Asked again because painting, too, could load the frame by name. It has to come before the
    // cache is cleared, since Fusion's own loading may open the plugins.
    QVERIFY(!imagePluginsLoaded());
    QPixmapCache::clear();  // now Fusion loads the frame by itself
    QCOMPARE(preloaded, group->grab().toImage());
}

// Supplies main() with a QApplication, which widgets need before they can be created. The moc
// include follows because the Q_OBJECT class is defined in this source and not in a header.
QTEST_MAIN(DialogBuilderTest)
#include "DialogBuilderTest.moc"

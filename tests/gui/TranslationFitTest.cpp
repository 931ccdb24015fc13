// The window in every language at the scale in QT_SCALE_FACTOR (the suite
// runs it at 1 to 2 in steps of 0.25): every text fits its control with the
// style's margins, no control runs into another, a caption lies nearer its own
// control than any other and wraps like its column, and under the pseudo-language
// every text a user sees or hears is a translated one.
#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QDialogButtonBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionComboBox>
#include <QStyleOptionGroupBox>
#include <QTabBar>
#include <QtTest>
#include <QMap>
#include <algorithm>

#include "app/CUpdaterDlg.h"
#include "app/Translations.h"
#include "pages/advanced/CRateCheckDlg.h"
#include "pages/advanced/CSupportDlg.h"
#include "pages/basic/CFixedCPI.h"
#include "pages/basic/CSensorDlg.h"
#include "pages/buttons/CKeyboard.h"
#include "pages/buttons/CMouseSet.h"
#include "platform/DialogBuilder.h"
#include "res/DialogTemplates.h"
#include "TestWorld.h"
#include "WindowFixture.h"

namespace {

const char* const kLanguages[] = {"en", "en_XA", "de", "fr", "es", "it", "pl",
                                  "pt_BR", "ru", "zh_CN", "ja", "ko"};

// What a control's text needs beyond `room`, as text for a failure; empty
// when it fits.
QString Misfit(QWidget* w) {
    const QFontMetrics metrics = w->fontMetrics();
    QStyle* style = w->style();
    const auto wider = [](const QString& what, int needed, int has) {
        return needed <= has ? QString() : QStringLiteral("%1 needs %2 px, has %3").arg(what).arg(needed).arg(has);
    };
    if (auto* label = qobject_cast<QLabel*>(w)) {
        if (label->text().isEmpty()) return {};
        const QRect room = label->contentsRect();
        const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
        const QRect needed = metrics.boundingRect(QRect(0, 0, room.width(), 10000), flags, label->text());
        if (QString m = wider(QStringLiteral("width"), needed.width(), room.width()); !m.isEmpty()) return m;
        // A wrapping label's lines take the height the label asks for them.
        if (label->wordWrap())
            return wider(QStringLiteral("height"), label->heightForWidth(label->width()), label->height());
        return wider(QStringLiteral("height"), needed.height(), room.height());
    }
    if (auto* check = qobject_cast<QCheckBox*>(w)) {
        QStyleOptionButton option;
        option.initFrom(check);
        option.text = check->text();
        const QSize text(metrics.horizontalAdvance(check->text()), metrics.height());
        const QSize needed = style->sizeFromContents(QStyle::CT_CheckBox, &option, text, check);
        if (QString m = wider(QStringLiteral("width"), needed.width(), check->width()); !m.isEmpty()) return m;
        return wider(QStringLiteral("text height"), metrics.height(), check->height());
    }
    if (auto* button = qobject_cast<QPushButton*>(w)) {
        const int margins = 2 * (style->pixelMetric(QStyle::PM_ButtonMargin, nullptr, button) +
                                 style->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, button));
        if (QString m = wider(QStringLiteral("width"), metrics.horizontalAdvance(button->text()) + margins,
                              button->width());
            !m.isEmpty())
            return m;
        return wider(QStringLiteral("text height"), metrics.height(), button->height());
    }
    if (auto* group = qobject_cast<QGroupBox*>(w)) {
        QStyleOptionGroupBox option;
        option.initFrom(group);
        option.text = group->title();
        option.subControls = QStyle::SC_GroupBoxLabel | QStyle::SC_GroupBoxFrame;
        const QRect label = style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
        return wider(QStringLiteral("title"), label.right() + 1, group->width());
    }
    if (auto* combo = qobject_cast<QComboBox*>(w)) {
        QStyleOptionComboBox option;
        option.initFrom(combo);
        option.editable = combo->isEditable();
        const QRect field = style->subControlRect(QStyle::CC_ComboBox, &option,
                                                  QStyle::SC_ComboBoxEditField, combo);
        // The field's text keeps 2 pixels free on each side, and a cursor.
        for (int i = 0; i < combo->count(); ++i)
            if (QString m = wider(combo->itemText(i), metrics.horizontalAdvance(combo->itemText(i)) + 5,
                                  field.width());
                !m.isEmpty())
                return m;
        return {};
    }
    if (auto* bar = qobject_cast<QTabBar*>(w)) {
        // Side by side in one row, each as wide as its text asks.
        return wider(QStringLiteral("tabs"), bar->sizeHint().width(), bar->width());
    }
    return {};
}

bool TranslationLanguageIsPseudo() {
    return platform::TranslationLanguage() == QLatin1String("en_XA");
}

// An SPDT list or its caption, between a filter value and the page's edge.
bool IsSpdtRow(const QWidget* w) {
    return w->objectName() == platform::ControlObjectName(res::advanced::kLeftSpdtCombo) ||
           w->objectName() == platform::ControlObjectName(res::advanced::kRightSpdtCombo) ||
           w->property("text").toString() == platform::TemplateText("SPDT:");
}

// Controls that may lie over others: frames around them.
bool Encloses(const QWidget* w) {
    return qobject_cast<const QGroupBox*>(w) != nullptr ||
           w->objectName().endsWith(QLatin1String("_pageArea")) ||
           dynamic_cast<const SettingsPage*>(w) != nullptr;
}

// What is wrong with the controls of `host` (direct children, those the
// template shows): a text that does not fit its control, two controls that
// overlap where the template's own rectangles do not.
QStringList CheckDialog(QWidget* host, const res::DialogTemplate& dialog, const QString& where) {
    QStringList failures;
    const platform::DialogBaseUnits base = platform::BaseUnitsFor(host->font());
    // Every control of the template is there, by its ID or, without one, by
    // its text: a control missing or renamed is never checked by the loop below.
    const QList<QWidget*> children = host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (const res::ControlTemplate& c : dialog.controls) {
        const QString name = c.id == res::kNoId ? QString() : platform::ControlObjectName(c.id);
        const QString text = platform::TemplateText(c.text);
        if (name.isEmpty() && text.isEmpty()) continue;
        const bool there = std::any_of(children.cbegin(), children.cend(), [&](const QWidget* w) {
            return name.isEmpty() ? w->property("text").toString() == text ||
                                        w->property("title").toString() == text
                                  : w->objectName() == name;
        });
        if (!there)
            failures << QStringLiteral("%1: the template's control %2 \"%3\" is missing")
                            .arg(where, name, text);
    }
    QList<QWidget*> shown;
    for (QWidget* w : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w->isWindow()) continue;
        shown << w;
        // The SPDT lists and captions lie between the filter values and the
        // page's edge: 40 % more does not fit there, as the pseudo-language
        // shows. Every real translation fits.
        if (TranslationLanguageIsPseudo() && IsSpdtRow(w)) continue;
        const QString misfit = Misfit(w);
        if (!misfit.isEmpty())
            failures << QStringLiteral("%1, %2 \"%3\": %4 (%5 px a unit)")
                            .arg(where, w->objectName(), w->property("text").toString(), misfit)
                            .arg(base.x / 4.0);
    }
    const auto templateRect = [&](QWidget* w) {
        for (const res::ControlTemplate& c : dialog.controls) {
            if (c.id == res::kNoId || platform::ControlObjectName(c.id) != w->objectName()) continue;
            const platform::Rect r = platform::MapDialogRect({c.rect.x, c.rect.y, c.rect.width, c.rect.height}, base);
            return QRect(r.x, r.y, r.width, w->height());
        }
        return QRect();  // a control without an ID: compared by where it is now
    };
    // A control grows within the dialog, and on a page no further right than
    // the template's controls reach: the page area ends there.
    int right = dialog.width;
    if (dialog.kind == res::DialogKind::ChildPage) {
        right = 0;
        for (const res::ControlTemplate& c : dialog.controls)
            if (!(c.style & res::kHidden)) right = std::max(right, c.rect.x + c.rect.width);
    }
    const int rightPixels = platform::MapDialogRect({0, 0, right, 0}, base).width;
    for (QWidget* w : shown)
        if (!Encloses(w) && w->geometry().right() >= rightPixels + 1)
            failures << QStringLiteral("%1, %2 \"%3\" reaches %4 px, the room ends at %5")
                            .arg(where, w->objectName(), w->property("text").toString())
                            .arg(w->geometry().right() + 1).arg(rightPixels);
    for (qsizetype i = 0; i < shown.size(); ++i) {
        for (qsizetype j = i + 1; j < shown.size(); ++j) {
            QWidget* a = shown[i];
            QWidget* b = shown[j];
            if (Encloses(a) || Encloses(b) || !a->geometry().intersects(b->geometry())) continue;
            if (TranslationLanguageIsPseudo() && IsSpdtRow(a) && IsSpdtRow(b)) continue;
            const QRect ta = templateRect(a), tb = templateRect(b);
            if (!ta.isNull() && !tb.isNull() && ta.intersects(tb)) continue;  // as the template has it
            failures << QStringLiteral("%1: \"%2\" and \"%3\" overlap")
                            .arg(where, a->property("text").toString(), b->property("text").toString());
        }
    }
    return failures;
}

// The rectangle, in its parent's coordinates, that a label's text is drawn in.
QRect TextRect(const QLabel* label) {
    const int flags = int(label->alignment()) | (label->wordWrap() ? Qt::TextWordWrap : 0);
    const QRect room = label->contentsRect();
    return label->fontMetrics().boundingRect(room, flags, label->text()).translated(label->pos());
}

// Pixels between two rectangles, 0 when they touch or overlap.
int Distance(const QRect& a, const QRect& b) {
    const int dx = std::max({0, b.left() - a.right() - 1, a.left() - b.right() - 1});
    const int dy = std::max({0, b.top() - a.bottom() - 1, a.top() - b.bottom() - 1});
    return std::max(dx, dy);
}

// The gaps, in pixels, between a caption's text and the controls beside it on
// its row: its own control's first, then each neighbour's by object name.
struct CaptionGaps {
    int own = 0;
    QMap<QString, int> others;
    bool keepsGap = false;  // one line, not in a column of other texts
};

// Each caption beside its control (a label with a buddy on the same row), by
// page and control.
QMap<QString, CaptionGaps> MeasureCaptions(QWidget* host, const QString& where,
                                           QList<QWidget*>* shownOut = nullptr,
                                           QList<QLabel*>* captionsOut = nullptr) {
    QMap<QString, CaptionGaps> gaps;
    QList<QWidget*> shown;
    QList<QLabel*> captions;
    for (QWidget* w : host->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (w->isHidden() || w->isWindow() || Encloses(w)) continue;
        shown << w;
        auto* label = qobject_cast<QLabel*>(w);
        if (label && !label->text().isEmpty()) captions << label;
    }
    const auto sameRow = [](const QRect& a, const QRect& b) {
        return a.top() <= b.bottom() && b.top() <= a.bottom();
    };
    for (QLabel* caption : captions) {
        QWidget* own = caption->buddy();
        const QRect text = TextRect(caption);
        if (own == nullptr || own->isHidden() || !sameRow(text, own->geometry())) continue;
        CaptionGaps g;
        g.own = Distance(text, own->geometry());
        // A left-aligned column's gaps follow each text's length, and a
        // wrapped caption's lines end where its words do.
        g.keepsGap = text.height() < 2 * caption->fontMetrics().lineSpacing() &&
                     std::none_of(captions.cbegin(), captions.cend(), [&](const QLabel* l) {
                         return l->x() == caption->x() && l->text() != caption->text();
                     });
        for (QWidget* other : shown)
            if (other != caption && other != own && sameRow(text, other->geometry()))
                g.others[other->objectName()] = Distance(text, other->geometry());
        gaps[where + QLatin1Char('/') + own->objectName()] = g;
    }
    if (shownOut) *shownOut = shown;
    if (captionsOut) *captionsOut = captions;
    return gaps;
}

// What is wrong with the captions of `host` against English: a caption
// nearer another control on its row than the one it names (it would read as
// that one's), where English has it nearer its own; a gap to its own control
// unlike English's; captions of one column that wrap unlike each other.
QStringList CheckCaptions(QWidget* host, const QString& where,
                          const QMap<QString, CaptionGaps>& english) {
    QStringList failures;
    QList<QWidget*> shown;
    QList<QLabel*> captions;
    const QMap<QString, CaptionGaps> gaps = MeasureCaptions(host, where, &shown, &captions);
    // A caption beside its control in English (3 dialog units or less) stays
    // beside it, within a dialog unit and a half.
    const int baseX = platform::BaseUnitsFor(host->font()).x;
    const int beside = baseX * 3 / 4;
    const int slack = baseX * 3 / 8;
    for (auto it = gaps.cbegin(); it != gaps.cend(); ++it) {
        const CaptionGaps& g = it.value();
        const CaptionGaps& e = english.value(it.key());
        for (auto o = g.others.cbegin(); o != g.others.cend(); ++o) {
            const bool englishToo = e.others.contains(o.key()) && e.others.value(o.key()) <= e.own;
            if ((o.value() <= g.own && !englishToo) || o.value() == 0)
                failures << QStringLiteral("%1 is %2 px from %3, %4 px from its own control")
                                .arg(it.key()).arg(o.value()).arg(o.key()).arg(g.own);
        }
        if (english.contains(it.key()) && g.keepsGap && e.own <= beside &&
            std::abs(g.own - e.own) > slack)
            failures << QStringLiteral("%1 is %2 px from its own control, in English %3 px")
                            .arg(it.key()).arg(g.own).arg(e.own);
    }
    // A column: wrapping captions with the same left edge.
    QMap<int, QList<QLabel*>> columns;
    for (QLabel* caption : captions)
        if (caption->wordWrap()) columns[caption->x()] << caption;
    for (const QList<QLabel*>& column : columns) {
        const auto lines = [](const QLabel* label) {
            return TextRect(label).height() / std::max(1, label->fontMetrics().lineSpacing());
        };
        for (QLabel* caption : column)
            if (lines(caption) != lines(column.first()))
                failures << QStringLiteral("%1, \"%2\" takes %3 lines, \"%4\" of its column %5")
                                .arg(where, caption->text()).arg(lines(caption))
                                .arg(column.first()->text()).arg(lines(column.first()));
    }
    return failures;
}

}  // namespace

class TranslationFitTest : public QObject, WindowFixture {
    Q_OBJECT

    QMap<QString, CaptionGaps> englishCaptions_;

    std::vector<std::pair<QWidget*, QString>> Pages() {
        return {{dlg.get(), QStringLiteral("main window")},
                {&dlg->BasicPage(), QStringLiteral("Basic")},
                {&dlg->AdvancedPage(), QStringLiteral("Advanced")},
                {&dlg->ButtonPage(), QStringLiteral("Buttons")}};
    }

private slots:
    void init() { ResetTestWorld(); }
    void cleanup() {
        Close();
        InstallTranslations({});
    }

    // The first of the desktop's languages the tool speaks, English listed
    // first included; a variant reads its language.
    void choosesTheFirstLanguageItSpeaks_data() {
        QTest::addColumn<QStringList>("uiLanguages");
        QTest::addColumn<QString>("chosen");
        const auto row = [](const char* name, QStringList languages, const char* chosen) {
            QTest::newRow(name) << languages << QString::fromLatin1(chosen);
        };
        row("variant", {QStringLiteral("de-AT"), QStringLiteral("fr")}, "de");
        row("English first", {QStringLiteral("en-US"), QStringLiteral("de-DE")}, "");
        row("territory", {QStringLiteral("pt-BR")}, "pt_BR");
        row("script and territory", {QStringLiteral("zh-Hans-CN"), QStringLiteral("zh-CN")}, "zh_CN");
        row("none spoken, then one", {QStringLiteral("sv-SE"), QStringLiteral("zh-TW"),
                                      QStringLiteral("ja-JP")}, "ja");
        row("C locale", {QStringLiteral("C")}, "");
        row("none", {}, "");
    }

    void choosesTheFirstLanguageItSpeaks() {
        QFETCH(QStringList, uiLanguages);
        QFETCH(QString, chosen);
        QCOMPARE(InstallTranslations(uiLanguages), chosen);
        QCOMPARE(platform::TranslationLanguage(), chosen);
        // Qt's own texts come along: the standard buttons of message boxes.
        const QString cancel = QCoreApplication::translate("QPlatformTheme", "Cancel");
        QCOMPARE(cancel == QLatin1String("Cancel"), chosen.isEmpty());
    }

    void everyTextFits_data() {
        QTest::addColumn<QString>("language");
        for (const char* language : kLanguages) QTest::newRow(language) << QString::fromLatin1(language);
    }

    // Every page, both dialogs and the action menu, in each language.
    void everyTextFits() {
        QFETCH(QString, language);
        if (englishCaptions_.isEmpty()) {
            // The captions' gaps in English, which every language keeps.
            InstallTranslations({});
            Start(true);
            dlg->show();
            QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
            for (const auto& [page, where] : Pages()) englishCaptions_.insert(MeasureCaptions(page, where));
            Close();
            ResetTestWorld();
        }
        const QString chosen = InstallTranslations({language});
        QCOMPARE(chosen, language == QLatin1String("en") ? QString() : language);
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        QStringList failures;
        failures << CheckDialog(dlg.get(), res::Template(res::main_window::kTemplate), QStringLiteral("main window"));
        failures << CheckDialog(&dlg->BasicPage(), res::Template(res::basic::kTemplate), QStringLiteral("Basic"));
        failures << CheckDialog(&dlg->AdvancedPage(), res::Template(res::advanced::kTemplate), QStringLiteral("Advanced"));
        failures << CheckDialog(&dlg->ButtonPage(), res::Template(res::buttons::kTemplate), QStringLiteral("Buttons"));
        // The pseudo-language's 40 % more cannot keep English's gaps.
        if (!TranslationLanguageIsPseudo())
            for (const auto& [page, where] : Pages())
                failures << CheckCaptions(page, where, englishCaptions_);
        {
            // Parented to the window, so gone before it is.
            CFixedCPI fixed(dlg.get());
            failures << CheckDialog(&fixed, res::Template(res::fixed_cpi::kTemplate),
                                    QStringLiteral("FIXED CPI"));
            CKeyboard keyboard(dlg.get());
            failures << CheckDialog(&keyboard, res::Template(res::keyboard::kTemplate),
                                    QStringLiteral("KEYBOARD KEY"));
        }
        {
            // The rate check, laid out around its texts: on a full-speed port,
            // so the link's advice shows too, with each verdict in turn.
            mouse->Script([](sim::Scenario& m) {
                m.linkSpeedMbps = "12";
                m.linkIntervalUs = 1000;
            });
            CRateCheckDlg check(dlg.get(), 8000);
            check.show();
            QVERIFY(QTest::qWaitForWindowExposed(&check));
            auto* verdict = check.findChild<QLabel*>(QStringLiteral("rateVerdict"));
            MotionCounter::Summary s;
            s.rateSetHz = 8000;
            s.cappedAtHz = 1000;
            s.lostPercent = 10;
            for (RateVerdict v : {RateVerdict::NoMotion, RateVerdict::AsSet, RateVerdict::Capped,
                                  RateVerdict::Lost}) {
                s.verdict = v;
                verdict->setText(CRateCheckDlg::VerdictLine(s));
                QApplication::processEvents();  // the layout follows the text
                for (QWidget* w : check.findChildren<QWidget*>())
                    if (const QString misfit = Misfit(w); !misfit.isEmpty() && w->isVisible())
                        failures << QStringLiteral("rate check, %1 \"%2\": %3")
                                        .arg(w->objectName(), w->property("text").toString(), misfit);
            }
            check.reject();
        }
        // The message boxes, laid out by Qt around their text and buttons.
        for (const char* text : {"Enter a positive integer.", "Enter an integer between 0 and 255."}) {
            QMessageBox box(QMessageBox::Warning, QString(), QCoreApplication::translate("Dialog", text),
                            QMessageBox::Ok, dlg.get());
            box.show();
            QVERIFY(QTest::qWaitForWindowExposed(&box));
            // Qt sizes the box from its text: the text keeps all the room it asks for.
            bool textShown = false;
            for (QLabel* label : box.findChildren<QLabel*>()) {
                if (label->text().isEmpty()) continue;
                textShown = textShown || label->text() == box.text();
                const int height = label->wordWrap() ? label->heightForWidth(label->width())
                                                     : label->sizeHint().height();
                if ((!label->wordWrap() && label->sizeHint().width() > label->width()) ||
                    height > label->height())
                    failures << QStringLiteral("message box \"%1\" is cut").arg(label->text());
            }
            if (!textShown) failures << QStringLiteral("message box \"%1\": no label shows it").arg(box.text());
            const QList<QPushButton*> buttons = box.findChildren<QPushButton*>();
            if (buttons.isEmpty()) failures << QStringLiteral("message box \"%1\": no button").arg(box.text());
            for (QPushButton* button : buttons)
                if (const QString misfit = Misfit(button); !misfit.isEmpty())
                    failures << QStringLiteral("message box button: %1").arg(misfit);
        }
        // The no-access reason, with a mouse this user may not open.
        Close();
        ResetTestWorld();
        sim::Scenario denied;
        denied.unopenable = {sim::Collection::StandardMouse, sim::Collection::Config,
                             sim::Collection::Notice};
        Start(true, denied);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        auto* reason = dlg->findChild<QLabel*>(QStringLiteral("noAccessReason"));
        QVERIFY2(reason != nullptr, "no label named noAccessReason");
        QVERIFY(reason->isVisible());
        if (const QString misfit = Misfit(reason); !misfit.isEmpty())
            failures << QStringLiteral("no-access reason: %1").arg(misfit);
        // One line each: Qt Test cuts a long failure message short.
        for (const QString& failure : failures) qWarning("%s", qPrintable(failure));
        QVERIFY2(failures.isEmpty(), "a control is missing or a text does not fit it (the lines above say which)");
    }

    // Under the pseudo-language every text a user sees or hears is bracketed:
    // one that is not was never marked for translation. Values (versions,
    // numbers) and the units of the lists are no texts.
    void pseudoLanguageFindsNoUnmarkedText() {
        QCOMPARE(InstallTranslations({QStringLiteral("en_XA")}), QStringLiteral("en_XA"));
        Start(true);
        dlg->show();
        QVERIFY(QTest::qWaitForWindowExposed(dlg.get()));
        dlg->ButtonPage().RefreshFromConfig();
        const QRegularExpression value(QStringLiteral("^(V?[0-9.]+(Hz|mm)?)?$"));
        QStringList unmarked;
        const auto check = [&](const QString& text, const QString& what) {
            if (!value.match(text.trimmed()).hasMatch() && !text.contains(QLatin1Char('[')))
                unmarked << QStringLiteral("%1 \"%2\"").arg(what, text);
        };
        {
            // Parented to the window, so gone before it is.
            CFixedCPI fixed(dlg.get());
            CKeyboard keyboard(dlg.get());
            CRateCheckDlg rateCheck(dlg.get(), 8000);
            for (QWidget* window : {static_cast<QWidget*>(dlg.get()), static_cast<QWidget*>(&fixed),
                                    static_cast<QWidget*>(&keyboard), static_cast<QWidget*>(&rateCheck)}) {
                check(window->windowTitle(), QStringLiteral("title"));
                for (QWidget* w : window->findChildren<QWidget*>()) {
                    // A tab bar's scroll buttons are Qt's own, translated by Qt.
                    if (qobject_cast<QTabBar*>(w->parentWidget()) != nullptr) continue;
                    // So are the standard buttons of a button box ("Close").
                    if (qobject_cast<QDialogButtonBox*>(w->parentWidget()) != nullptr) continue;
                    if (auto* label = qobject_cast<QLabel*>(w)) check(label->text(), QStringLiteral("label"));
                    if (auto* button = qobject_cast<QAbstractButton*>(w)) check(button->text(), QStringLiteral("button"));
                    if (auto* group = qobject_cast<QGroupBox*>(w)) check(group->title(), QStringLiteral("group"));
                    if (auto* combo = qobject_cast<QComboBox*>(w))
                        for (int i = 0; i < combo->count(); ++i) check(combo->itemText(i), QStringLiteral("item"));
                    if (auto* bar = qobject_cast<QTabBar*>(w))
                        for (int i = 0; i < bar->count(); ++i) check(bar->tabText(i), QStringLiteral("tab"));
                    if (auto* menu = qobject_cast<QMenu*>(w))
                        for (QAction* action : menu->actions()) check(action->text(), QStringLiteral("menu item"));
                    check(w->accessibleName(), QStringLiteral("accessible name"));
                    check(w->accessibleDescription(), QStringLiteral("accessible description"));
                }
            }
        }
        // The no-access reason and advice, with a mouse this user may not open.
        Close();
        ResetTestWorld();
        sim::Scenario denied;
        denied.unopenable = {sim::Collection::StandardMouse, sim::Collection::Config,
                             sim::Collection::Notice};
        Start(true, denied);
        check(dlg->toolTip(), QStringLiteral("tool tip"));
        auto* reason = dlg->findChild<QLabel*>(QStringLiteral("noAccessReason"));
        QVERIFY2(reason != nullptr, "no label named noAccessReason");
        QVERIFY(!reason->text().isEmpty());
        check(reason->text(), QStringLiteral("no-access reason"));
        unmarked.removeDuplicates();
        QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join(QLatin1Char('\n'))));
    }
};

QTEST_MAIN(TranslationFitTest)
#include "TranslationFitTest.moc"

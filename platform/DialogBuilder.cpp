#include "platform/DialogBuilder.h"

#include "platform/FontConfigWarmUp.h"
#include "res/DialogCaptions.h"
#include "res/TranslationRoom.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFileInfo>
#include <QFontInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLocale>
#include <QtMath>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QRect>
#include <QSlider>
#include <QStyle>
#include <QTabBar>
#include <QValidator>

#include <cmath>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace platform {
namespace {

// The translation the windows are built in; set on the UI thread only.
std::string translationLanguage;

// A line of dialog text in dialog units: the font's height is 8 units.
constexpr int kLineUnits = 8;

constexpr char16_t kFullWidthColon = 0xFF1A;

// How much larger than the template's size East Asian dialog text is set.
constexpr int kEastAsianExtraPoints = 1;

// A label whose text holds the full-width colon ("CPI Levels："), which Latin
// fonts lack. The dialog font merges no fonts, and a label font that merged
// would make Qt ask fontconfig for fallbacks and load a CJK font of several
// MiB for one character. So the label draws its text itself, run by run: the
// rest in its own font, each full-width colon as two square dots on a
// full-width advance, the way CJK fonts draw it.
class MixedTextLabel final : public QLabel {
public:
    MixedTextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const QString all = text();
        for (const QChar ch : all) {
            if (ch.unicode() > 0x7E && ch.unicode() != kFullWidthColon) {
                // Some other character: let Qt find a fallback font for the text.
                QFont merging = font();
                merging.setStyleStrategy(QFont::PreferDefault);
                painter.setFont(merging);
                style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(),
                                      isEnabled(), all, foregroundRole());
                return;
            }
        }
        const QFontMetricsF metrics(font());
        const qreal em = QFontInfo(font()).pixelSize();
        const qreal total = metrics.horizontalAdvance(QString(all).remove(QChar(kFullWidthColon))) +
                            em * qreal(all.count(QChar(kFullWidthColon)));
        const QRect r = contentsRect();
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        qreal x = r.left();
        if (align & Qt::AlignHCenter) x += (r.width() - total) / 2;
        else if (align & Qt::AlignRight) x += r.width() - total;
        qreal baseline = r.top() + metrics.ascent();
        if (align & Qt::AlignVCenter) baseline += (r.height() - metrics.height()) / 2;
        else if (align & Qt::AlignBottom) baseline += r.height() - metrics.height();
        const QColor ink = palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                           foregroundRole());
        painter.setPen(ink);
        painter.setRenderHint(QPainter::Antialiasing);
        for (qsizetype i = 0; i < all.size();) {
            if (all[i] == QChar(kFullWidthColon)) {
                const qreal dot = 0.14 * em, left = x + 0.2 * em;
                painter.fillRect(QRectF(left, baseline - 0.15 * em, dot, dot), ink);
                painter.fillRect(QRectF(left, baseline - 0.5 * em, dot, dot), ink);
                x += em;
                ++i;
                continue;
            }
            qsizetype j = i;
            while (j < all.size() && all[j] != QChar(kFullWidthColon)) ++j;
            const QString run = all.mid(i, j - i);
            painter.drawText(QPointF(x, baseline), run);
            x += metrics.horizontalAdvance(run);
            i = j;
        }
    }
};

// Fusion draws every group box frame from a PNG in Qt's resources, loaded the
// first time one is painted. Loading it by name lets QImageReader open every
// image-format plugin to ask whether it reads PNG; decoded here with Qt's own
// PNG reader and put into the pixmap cache under the key that QPixmap::load
// looks for, the first paint finds it there. Should the key differ in another
// Qt version, the entry is merely unused and Qt loads the file as before.
void PreloadGroupBoxFrame(const QWidget* host) {
    if (host->style()->name() != QLatin1String("fusion")) return;
    const QString path = QStringLiteral(":/qt-project.org/styles/commonstyle/images/fusion_groupbox.png");
    const QFileInfo info(path);
    if (!info.exists()) return;
    // The key's numbers are written byte by byte in memory order, each byte
    // low nibble first, as QPixmap::load writes them.
    QString key = QStringLiteral("qt_pixmap") + info.absoluteFilePath();
    const auto append = [&key](const auto value) {
        const auto* bytes = reinterpret_cast<const unsigned char*>(&value);
        for (std::size_t i = 0; i < sizeof value; ++i) {
            key += QLatin1Char("0123456789abcdef"[bytes[i] & 0xF]);
            key += QLatin1Char("0123456789abcdef"[bytes[i] >> 4]);
        }
    };
    append(uint(info.lastModified().toSecsSinceEpoch()));
    append(quint64(info.size()));
    append(uint(0));  // a pixmap, not a bitmap
    QPixmap cached;
    if (QPixmapCache::find(key, &cached)) return;
    QImageReader reader(path, "png");
    reader.setAutoDetectImageFormat(false);
    const QImage image = reader.read();
    if (!image.isNull()) QPixmapCache::insert(key, QPixmap::fromImage(image));
}

QString Text(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

bool HasFullWidthColon(const QString& s) { return s.contains(QChar(kFullWidthColon)); }

// The face that Chinese, Japanese and Korean dialogs are set in, as the
// system's dialog font is for those languages: dialog units follow its
// metrics, so every rectangle is as high as its lines of those scripts are.
// Empty for other translations.
QString EastAsianFace() {
    if (translationLanguage.starts_with("zh")) return QStringLiteral("Noto Sans CJK SC");
    if (translationLanguage.starts_with("ja")) return QStringLiteral("Noto Sans CJK JP");
    if (translationLanguage.starts_with("ko")) return QStringLiteral("Noto Sans CJK KR");
    return {};
}

QRect ToPixels(const res::UnitRect& r, DialogBaseUnits base) {
    const Rect p = MapDialogRect({r.x, r.y, r.width, r.height}, base);
    return {p.x, p.y, p.width, p.height};
}

QString PageAreaName(int tabControlId) {
    return ControlObjectName(tabControlId) + QStringLiteral("_pageArea");
}

// An empty tab bar has no height of its own; measure it holding one tab.
int TabBarHeight(QTabBar* bar) {
    bar->addTab(QStringLiteral("X"));
    const int height = bar->sizeHint().height();
    bar->removeTab(0);
    return height;
}

// A drop-down with an edit field. The field, with its completer and the list
// that an editable combo box builds at once, costs more start-up time than any
// other control, and the window's two such combos start on a hidden page: the
// field is made when the combo is first shown, before anyone can type into it.
class DropDownCombo final : public QComboBox {
public:
    explicit DropDownCombo(QWidget* parent) : QComboBox(parent) {}

protected:
    void showEvent(QShowEvent* event) override {
        if (!isEditable()) {
            setEditable(true);
            // The field is narrower than its longest item: show the text's start.
            if (QLineEdit* field = lineEdit()) field->setCursorPosition(0);
        }
        QComboBox::showEvent(event);
    }
};

// The frame around a tab control's pages. A style draws a one-pixel border
// on the widget's edges; at a fractional scale an edge falls between device
// pixels, and the half-covered pixel may be lost (at 150 % the left edge was).
// So the border is drawn on the first whole device pixel inside each edge.
class PageAreaFrame final : public QFrame {
public:
    explicit PageAreaFrame(QWidget* parent) : QFrame(parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal ratio = devicePixelRatioF();
        // This widget's edges in the window's device pixels.
        const QPoint origin = mapTo(window(), QPoint(0, 0));
        const qreal left = origin.x() * ratio, top = origin.y() * ratio;
        const qreal right = (origin.x() + width()) * ratio, bottom = (origin.y() + height()) * ratio;
        // Whole device pixels just inside, back in this widget's coordinates.
        const auto x = [&](qreal device) { return (device - left) / ratio; };
        const auto y = [&](qreal device) { return (device - top) / ratio; };
        const qreal x0 = x(std::ceil(left)), x1 = x(std::floor(right) - 1);
        const qreal y0 = y(std::ceil(top)), y1 = y(std::floor(bottom) - 1);
        const qreal pixel = 1 / ratio;
        // The colour the Fusion style gives a panel's outline.
        const QColor ink = palette().color(QPalette::Window).darker(140).lighter(108);
        painter.fillRect(QRectF(x0, y0, x1 - x0 + pixel, pixel), ink);
        painter.fillRect(QRectF(x0, y1, x1 - x0 + pixel, pixel), ink);
        painter.fillRect(QRectF(x0, y0, pixel, y1 - y0 + pixel), ink);
        painter.fillRect(QRectF(x1, y0, pixel, y1 - y0 + pixel), ink);
    }
};

// Accepts ASCII digits only, as a numeric edit control does. A regular
// expression validator would compile and JIT its pattern once per edit, the
// dearest step of building the window's thirteen edits.
class DigitsValidator final : public QValidator {
public:
    explicit DigitsValidator(QObject* parent) : QValidator(parent) {}

    State validate(QString& input, int&) const override {
        for (const QChar ch : input)
            if (ch < QLatin1Char('0') || ch > QLatin1Char('9')) return Invalid;
        return Acceptable;
    }
};

QComboBox* MakeCombo(QWidget* host, const res::ControlTemplate& c, bool editable) {
    QComboBox* combo = editable ? new DropDownCombo(host) : new QComboBox(host);
    // Typed text is no selection, never a new entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    // The entry's template text stays as its data, what the pages look up.
    for (std::string_view item : c.items)
        combo->addItem(ItemText(item), QString::fromUtf8(item.data(), qsizetype(item.size())));
    return combo;
}

QWidget* MakeControl(QWidget* host, const res::ControlTemplate& c, const QRect& rect) {
    const QString text = TemplateText(c.text);
    switch (c.kind) {
    case res::ControlKind::GroupBox:
        PreloadGroupBoxFrame(host);
        return new QGroupBox(text, host);
    case res::ControlKind::Label: {
        auto* label = HasFullWidthColon(text) ? new MixedTextLabel(text, host)
                                              : new QLabel(text, host);
        label->setTextFormat(Qt::PlainText);
        label->setAlignment(((c.style & res::kCentred) ? Qt::AlignHCenter : Qt::AlignLeft) |
                            Qt::AlignTop);
        return label;
    }
    case res::ControlKind::PushButton: {
        auto* button = new QPushButton(text, host);
        // Enter must never press a button by itself, in any dialog.
        button->setAutoDefault(false);
        button->setDefault(false);
        return button;
    }
    case res::ControlKind::CheckBox:
        return new QCheckBox(text, host);
    case res::ControlKind::DropDownList:
        return MakeCombo(host, c, false);
    case res::ControlKind::DropDownCombo:
        return MakeCombo(host, c, true);
    case res::ControlKind::Edit: {
        auto* edit = new QLineEdit(host);
        if (c.style & res::kNumeric) {
            edit->setValidator(new DigitsValidator(edit));
        }
        return edit;
    }
    case res::ControlKind::Slider: {
        auto* slider = new QSlider(Qt::Horizontal, host);
        slider->setTickPosition(QSlider::NoTicks);
        return slider;
    }
    case res::ControlKind::TabControl: {
        // A bar, not a QTabWidget: disabling the tabs must leave the pages,
        // which the owner places in this area, enabled. Created first, so the
        // frame lies behind the bar and behind the pages.
        auto* area = new PageAreaFrame(host);
        area->setObjectName(PageAreaName(c.id));
        area->setGeometry(rect);
        auto* bar = new QTabBar(host);
        bar->setDrawBase(false);
        bar->setExpanding(false);
        return bar;
    }
    case res::ControlKind::ColourSwatch:
        return new QFrame(host);  // painted by the page's swatch class
    }
    return nullptr;
}

// Gives each captioned control its caption label as buddy, the label relation
// that screen readers follow. `widgets` holds the widget of each template
// control, in template order.
void LinkCaptions(QWidget* host, const res::DialogTemplate& dialog,
                  const std::vector<QWidget*>& widgets) {
    const std::vector<res::CaptionLink>& links = res::Captions(dialog.id);
    for (std::size_t i = 0; i < links.size(); ++i) {
        // The n-th link of a caption text takes the n-th label with that text.
        std::size_t wanted = 0;
        for (std::size_t j = 0; j < i; ++j) wanted += links[j].caption == links[i].caption;
        QLabel* caption = nullptr;
        for (std::size_t k = 0; k < dialog.controls.size() && caption == nullptr; ++k) {
            const res::ControlTemplate& c = dialog.controls[k];
            if (c.kind != res::ControlKind::Label || c.text != links[i].caption) continue;
            if (wanted-- == 0) caption = qobject_cast<QLabel*>(widgets[k]);
        }
        QWidget* control = FindControl(host, links[i].controlId);
        if (caption != nullptr && control != nullptr) caption->setBuddy(control);
    }
}

// Combo boxes and tab bars take their own height: a combo's template height is
// its open list, a tab control's the bar plus its pages.
QRect FieldRect(QWidget* w, QRect rect) {
    if (qobject_cast<QComboBox*>(w)) rect.setHeight(w->sizeHint().height());
    if (auto* bar = qobject_cast<QTabBar*>(w)) rect.setHeight(TabBarHeight(bar));
    return rect;
}

}  // namespace

DialogBaseUnits BaseUnitsFor(const QFont& font) {
    const QFontMetrics metrics(font);
    const int letters = metrics.horizontalAdvance(
        QStringLiteral("abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ"));
    // A line takes the font's whole height, fraction included: East Asian
    // faces lay out a line a pixel taller than the rounded height says.
    const int height = qCeil(QFontMetricsF(font).height());
    return BaseUnitsFromMetrics(letters, std::max(metrics.height(), height));
}

QFont DialogFont(const res::DialogTemplate& dialog) {
    FinishFontConfigWarmUp();
    QFont font;
    if (dialog.fontName == "MS Shell Dlg") {
        font.setStyleHint(QFont::SansSerif);
        font.setFamily(font.defaultFamily());
    } else {
        font.setFamily(Text(dialog.fontName));
    }
    font.setPointSize(dialog.fontPointSize);
    // Light hinting, the desktop's usual choice, only snaps glyphs vertically:
    // at dialog sizes text looks the same without, and FreeType's autohinter
    // stays out of every glyph's first use.
    font.setHintingPreference(QFont::PreferNoHinting);
    // Every text of the templates is plain ASCII but one caption, which draws
    // itself (MixedTextLabel). Without font merging and shaping, Qt neither
    // asks fontconfig for fallback fonts nor runs the shaper on each text, a
    // good part of the window's first paint; shaping would only kern, and
    // dialog text is not kerned.
    font.setStyleStrategy(QFont::StyleStrategy(QFont::NoFontMerging | QFont::PreferNoShaping));
    // Chinese, Japanese and Korean take their own face and are shaped, one
    // point larger: the system's dialogs set those scripts at 9 points where
    // Latin ones take 8, as an ideograph at 8 points is some 11 pixels high
    // and hard to read. Dialog units follow the face, and the window stays
    // no wider than in the Latin languages.
    if (const QString face = EastAsianFace(); !face.isEmpty()) {
        font.setFamily(face);
        font.setStyleStrategy(QFont::PreferDefault);
        font.setPointSize(dialog.fontPointSize + kEastAsianExtraPoints);
    }
    return font;
}

QSize DialogSizePixels(const res::DialogTemplate& dialog) {
    const QRect r = ToPixels({0, 0, dialog.width, dialog.height}, BaseUnitsFor(DialogFont(dialog)));
    return r.size();
}

void BuildControls(QWidget* host, const res::DialogTemplate& dialog) {
    const QFont font = DialogFont(dialog);
    host->setFont(font);
    const DialogBaseUnits base = BaseUnitsFor(font);

    std::vector<QWidget*> tabChain;
    std::vector<QWidget*> widgets;
    for (const res::ControlTemplate& c : dialog.controls) {
        const res::UnitRect room = res::RoomFor(translationLanguage, dialog.id, c);
        const QRect rect = ToPixels(room, base);
        QWidget* w = MakeControl(host, c, rect);
        // A label given two lines or more of room wraps its words.
        if (auto* label = qobject_cast<QLabel*>(w); label && room.height >= 2 * kLineUnits)
            label->setWordWrap(true);
        widgets.push_back(w);
        if (c.id != res::kNoId) w->setObjectName(ControlObjectName(c.id));
        w->setGeometry(FieldRect(w, rect));
        // A label's text is what a screen reader must read, a value included
        // ("V1.11"): a name would hide it.
        if (c.text.empty() && !c.accessibleName.empty() && c.kind != res::ControlKind::Label)
            w->setAccessibleName(TemplateText(c.accessibleName));
        if (c.style & res::kHidden) w->hide();
        if (!(c.style & res::kTabStop) && (w->focusPolicy() & Qt::TabFocus)) {
            w->setFocusPolicy(Qt::ClickFocus);
        }
        if (w->focusPolicy() & Qt::TabFocus) tabChain.push_back(w);
    }
    for (std::size_t i = 1; i < tabChain.size(); ++i) {
        QWidget::setTabOrder(tabChain[i - 1], tabChain[i]);
    }
    LinkCaptions(host, dialog, widgets);
}

QString TemplateText(std::string_view text) {
    if (text.empty()) return {};
    return QCoreApplication::translate("Dialog", std::string(text).c_str());
}

QString MessageTitle() { return TemplateText(res::Template(res::main_window::kTemplate).caption); }

QString ItemText(std::string_view item) {
    struct Unit {
        std::string_view suffix;
        const char* pattern;
    };
    static constexpr Unit kUnits[] = {
        //: A length in millimetres (lift-off distance); %1 is the figure. Write
        //: the unit as your language does, e.g. with a no-break space before it.
        {"mm", QT_TRANSLATE_NOOP("Dialog", "%1mm")},
        //: A rate in hertz (polling rate); %1 is the figure. Write the unit as
        //: your language does, e.g. with a no-break space before it.
        {"Hz", QT_TRANSLATE_NOOP("Dialog", "%1Hz")},
    };
    for (const Unit& u : kUnits) {
        if (item.size() <= u.suffix.size() || !item.ends_with(u.suffix)) continue;
        const std::string_view figure = item.substr(0, item.size() - u.suffix.size());
        if (figure.find_first_not_of("0123456789.") != std::string_view::npos) continue;
        const QString language = TranslationLanguage();
        const QLocale reader = language.isEmpty() ? QLocale::c() : QLocale(language);
        QString number = QString::fromLatin1(figure.data(), qsizetype(figure.size()));
        number.replace(QLatin1Char('.'), reader.decimalPoint());
        return QCoreApplication::translate("Dialog", u.pattern).arg(number);
    }
    return TemplateText(item);
}

void SetTranslationLanguage(const QString& language) {
    translationLanguage = language.toStdString();
}

QString TranslationLanguage() { return QString::fromStdString(translationLanguage); }

QString ControlObjectName(int id) {
    return QStringLiteral("ctrl%1").arg(id);
}

QWidget* FindControl(QWidget* host, int id) {
    if (id == res::kNoId) return nullptr;
    // Direct children only: a page inside a dialog reuses the dialog's numbers.
    return host->findChild<QWidget*>(ControlObjectName(id), Qt::FindDirectChildrenOnly);
}

QFrame* TabPageArea(QWidget* host, int tabControlId) {
    return host->findChild<QFrame*>(PageAreaName(tabControlId), Qt::FindDirectChildrenOnly);
}

}  // namespace platform

#include "platform/DialogBuilder.h"

#include "platform/FontConfigWarmUp.h"
#include "res/DialogCaptions.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QFontInfo>
#include <QFileInfo>
#include <QFontMetrics>
#include <QFrame>
#include <QGlyphRun>
#include <QGroupBox>
#include <QImageReader>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QPushButton>
#include <QRawFont>
#include <QRect>
#include <QRegularExpression>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>
#include <QTabBar>

#include <cstddef>
#include <string_view>
#include <vector>

namespace platform {
namespace {

bool IsAscii(std::string_view s) {
    for (const char ch : s)
        if (static_cast<unsigned char>(ch) > 0x7E) return false;
    return true;
}

// A font of one glyph, the full-width colon of "CPI Levels：" (made by
// scripts/make-colon-font.py). Latin fonts lack it; without it Qt would ask
// fontconfig for a fallback and load a whole CJK font (several MiB) for that
// one character, or draw a box.
const QByteArray& ColonFontData() {
    static const QByteArray data = [] {
        QFile file(QStringLiteral(":/brevin/fonts/FullwidthColon.ttf"));
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }();
    return data;
}

// A label whose text goes beyond ASCII ("CPI Levels："). The dialog font
// merges no fonts, so the label draws its text run by run: ASCII in its own
// font, the rest from the colon font, loaded raw. A label font that merged
// would be a font of its own, with engines, glyph caches and a fontconfig
// fallback query: more start-up work than all the other labels together.
class MixedTextLabel final : public QLabel {
public:
    MixedTextLabel(const QString& text, QWidget* parent) : QLabel(text, parent) {}

protected:
    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        const qreal pixelSize = QFontInfo(font()).pixelSize();
        if (!colon_.isValid() || colon_.pixelSize() != pixelSize)
            colon_ = QRawFont(ColonFontData(), pixelSize, font().hintingPreference());
        if (!colon_.isValid()) {
            // No colon font: let Qt find a fallback for the whole text.
            QFont merging = font();
            merging.setStyleStrategy(QFont::PreferDefault);
            painter.setFont(merging);
            style()->drawItemText(&painter, contentsRect(), int(alignment()), palette(), isEnabled(),
                                  text(), foregroundRole());
            return;
        }
        struct Run {
            QString text;  // ASCII, drawn in the label's font
            QGlyphRun glyphs;  // otherwise
            qreal width = 0;
        };
        std::vector<Run> runs;
        qreal total = 0;
        const QString all = text();
        const QFontMetricsF metrics(font());
        for (qsizetype i = 0; i < all.size();) {
            const bool ascii = all[i].unicode() <= 0x7E;
            qsizetype j = i;
            while (j < all.size() && (all[j].unicode() <= 0x7E) == ascii) ++j;
            Run run;
            if (ascii) {
                run.text = all.mid(i, j - i);
                run.width = metrics.horizontalAdvance(run.text);
            } else {
                const QList<quint32> indexes = colon_.glyphIndexesForString(all.mid(i, j - i));
                const QList<QPointF> advances = colon_.advancesForGlyphIndexes(indexes);
                QList<QPointF> positions;
                for (const QPointF& advance : advances) {
                    positions.append(QPointF(run.width, 0));
                    run.width += advance.x();
                }
                run.glyphs.setRawFont(colon_);
                run.glyphs.setGlyphIndexes(indexes);
                run.glyphs.setPositions(positions);
            }
            total += run.width;
            runs.push_back(run);
            i = j;
        }
        const QRect r = contentsRect();
        const Qt::Alignment align = QStyle::visualAlignment(layoutDirection(), alignment());
        qreal x = r.left();
        if (align & Qt::AlignHCenter) x += (r.width() - total) / 2;
        else if (align & Qt::AlignRight) x += r.width() - total;
        qreal baseline = r.top() + metrics.ascent();
        if (align & Qt::AlignVCenter) baseline += (r.height() - metrics.height()) / 2;
        else if (align & Qt::AlignBottom) baseline += r.height() - metrics.height();
        painter.setPen(palette().color(isEnabled() ? QPalette::Active : QPalette::Disabled,
                                       foregroundRole()));
        for (const Run& run : runs) {
            if (run.glyphs.isEmpty()) painter.drawText(QPointF(x, baseline), run.text);
            else painter.drawGlyphRun(QPointF(x, baseline), run.glyphs);
            x += run.width;
        }
    }

private:
    QRawFont colon_;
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

QComboBox* MakeCombo(QWidget* host, const res::ControlTemplate& c, bool editable) {
    QComboBox* combo = editable ? new DropDownCombo(host) : new QComboBox(host);
    // Typed text is no selection, never a new entry.
    combo->setInsertPolicy(QComboBox::NoInsert);
    for (std::string_view item : c.items) combo->addItem(Text(item));
    return combo;
}

QWidget* MakeControl(QWidget* host, const res::ControlTemplate& c, const QRect& rect) {
    const QString text = Text(c.text);
    switch (c.kind) {
    case res::ControlKind::GroupBox:
        PreloadGroupBoxFrame(host);
        return new QGroupBox(text, host);
    case res::ControlKind::Label: {
        auto* label = IsAscii(c.text) ? new QLabel(text, host) : new MixedTextLabel(text, host);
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
            edit->setValidator(new QRegularExpressionValidator(
                QRegularExpression(QStringLiteral("[0-9]*")), edit));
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
        auto* area = new QFrame(host);
        area->setObjectName(PageAreaName(c.id));
        area->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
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
    return BaseUnitsFromMetrics(letters, metrics.height());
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
    return font;
}

QSize DialogSizePixels(const res::DialogTemplate& dialog) {
    const QRect r = ToPixels({0, 0, dialog.width, dialog.height}, BaseUnitsFor(DialogFont(dialog)));
    return r.size();
}

void BuildControls(QWidget* host, const res::DialogTemplate& dialog) {
    const QFont font = DialogFont(dialog);
    host->setFont(font);
    const DialogBaseUnits base = BaseUnitsFor(host->font());

    std::vector<QWidget*> tabChain;
    std::vector<QWidget*> widgets;
    for (const res::ControlTemplate& c : dialog.controls) {
        const QRect rect = ToPixels(c.rect, base);
        QWidget* w = MakeControl(host, c, rect);
        widgets.push_back(w);
        if (c.id != res::kNoId) w->setObjectName(ControlObjectName(c.id));
        w->setGeometry(FieldRect(w, rect));
        // A label's text is what a screen reader must read, a value included
        // ("V1.11"): a name would hide it.
        if (c.text.empty() && !c.accessibleName.empty() && c.kind != res::ControlKind::Label)
            w->setAccessibleName(Text(c.accessibleName));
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

/*
 * Lets the user set an X and a Y value by slider or by typing, linked or separate. x_ and y_ hold
 * the values; a slider move or a committed edit changes them first and then brings the other
 * controls into line. Typed text counts only once it is committed or ReadControls reads it.
 * Sliders and the checkbox are set under signal blockers, so the handlers run for user changes
 * only. OK copies the pair to two globals.
 */
#include "pages/basic/CFixedCPI.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <string>

#include "platform/DialogBuilder.h"
#include "platform/UserActions.h"

// Only OnOK writes these here, so after a cancel they still hold the previous pair; callers need
// the result of exec() to tell.
std::uint32_t fixedCpiX = 0;
std::uint32_t fixedCpiY = 0;

using namespace res::fixed_cpi;
using cpi::Axis;
using platform::Control;

namespace {

Axis Partner(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }
// X comes first, so when both edits are bad ReadControls warns about X.
constexpr Axis kAxes[] = {Axis::X, Axis::Y};

}  // namespace

CFixedCPI::CFixedCPI(QWidget* parent) : QDialog(parent) {
    const res::DialogTemplate& t = res::Template(kTemplate);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(platform::TemplateText(t.caption));
    setModal(true);
    platform::BuildControls(this, t);
    setFixedSize(platform::DialogSizePixels(t));
    xSlider_ = Control<QSlider>(this, kXSlider);
    ySlider_ = Control<QSlider>(this, kYSlider);
    xEdit_ = Control<QLineEdit>(this, kXEdit);
    yEdit_ = Control<QLineEdit>(this, kYEdit);
    xySettings_ = Control<QCheckBox>(this, kXySettingsCheck);

    // OnInitDialog: both at 400, linked, whatever the button had before.
    for (Axis a : kAxes) {
        const QSignalBlocker quiet(Slider(a));
        // The range must be set before the value, since setValue clamps to the range in force.
        Slider(a)->setRange(1, cpi::kFixedSliderMax);
        SetSlider(a, Value(a));
    }
    WriteControls();

    // Connected after the first fill, so the start values run no handler.
    for (Axis a : kAxes) {
        connect(Slider(a), &QSlider::valueChanged, this, [this, a](int p) { OnSliderMoved(a, p); });
        Edit(a)->installEventFilter(this);
    }
    connect(xySettings_, &QCheckBox::toggled, this, [this] { OnXySettingsClicked(); });
    connect(Control<QPushButton>(this, kOkButton), &QPushButton::clicked, this, &CFixedCPI::OnOK);
}

CFixedCPI::~CFixedCPI() {
    // The edits are children and are deleted by the base destructor, after this body; detached
    // here, they send this filter nothing more.
    for (Axis a : kAxes) Edit(a)->removeEventFilter(this);
}

void CFixedCPI::SetSlider(Axis axis, std::uint32_t value) {
    // Unblocked, valueChanged would run OnSliderMoved, which replaces the typed value with the one
    // the slider position stands for.
    const QSignalBlocker quiet(Slider(axis));
    Slider(axis)->setValue(cpi::SliderPosition(value, cpi::kFixedSliderMax));
}

void CFixedCPI::SetEditText(Axis axis, std::uint32_t value) {
    // An edit that already shows the text keeps its caret and selection.
    const QString text = QString::number(value);
    if (Edit(axis)->text() != text) Edit(axis)->setText(text);
}

bool CFixedCPI::EditOf(const QObject* object, Axis& axis) const {
    for (Axis a : kAxes) {
        if (Edit(a) == object) {
            axis = a;
            return true;
        }
    }
    return false;
}

// Drops typed text that was not committed. The sliders are not touched; code that changes a value
// moves them itself.
void CFixedCPI::WriteControls() {
    for (Axis a : kAxes) SetEditText(a, Value(a));
    const QSignalBlocker quiet(xySettings_);
    xySettings_->setChecked(xySeparate_);
}

bool CFixedCPI::ReadControls() {
    // Read before the edits, so the link state is current even when a number is refused.
    xySeparate_ = xySettings_->isChecked();
    for (Axis a : kAxes) {
        const std::optional<std::uint32_t> n = cpi::ReadCpiNumber(Edit(a)->text().toStdString());
        if (n) {
            Value(a) = *n;
            continue;
        }
        // A call made while a warning is showing gives up without stacking a second box.
        if (platform::WarningOpen()) return false;
        // Asked before the box opens, because the box takes the focus away.
        const bool focused = Edit(a)->hasFocus();
        platform::ShowWarning(
            this, QCoreApplication::translate("Dialog", "Enter a positive integer."));
        // The box took the focus from the edit: one commit for that change.
        if (focused) CommitFixedCpiEdit(a, Trigger::Focus);
        Edit(a)->setFocus(Qt::OtherFocusReason);
        // Comes after setFocus: a commit on focus-in may rewrite the text, which would clear the
        // selection.
        Edit(a)->selectAll();
        return false;
    }
    return true;
}

void CFixedCPI::OnSliderMoved(Axis axis, int position) {
    const std::uint32_t v = cpi::SliderValue(position);
    Value(axis) = v;
    // Linked, the partner takes the same value and position; its signal is blocked so that its own
    // handler does not run in turn.
    if (!xySeparate_) {
        Value(Partner(axis)) = v;
        const QSignalBlocker quiet(Slider(Partner(axis)));
        Slider(Partner(axis))->setValue(position);
    }
    WriteControls();
}

// Parses without a warning, then shows the resulting number in place of the typed text. If the
// parse gives 800 for X, a linked Y gets 800 in value, slider and edit, while a separate Y keeps
// its value.
void CFixedCPI::CommitFixedCpiEdit(Axis axis, Trigger trigger) {
    const std::uint32_t v = cpi::ParseCpiText(Edit(axis)->text().toStdString());
    Value(axis) = v;
    SetSlider(axis, v);
    SetEditText(axis, v);
    if (!xySeparate_) {
        const Axis partner = Partner(axis);
        Value(partner) = v;
        SetSlider(partner, v);
        // Enter skips this because WriteControls below rewrites both edits anyway.
        if (trigger != Trigger::Enter) SetEditText(partner, v);
    }
    if (trigger == Trigger::Enter) WriteControls();
}

void CFixedCPI::OnXySettingsClicked() {
    ReadControls();
    // Ticking the box changes no value. Unticking copies X over Y: 1600 and 400 become 1600 and
    // 1600.
    if (xySeparate_) return;
    {
        const QSignalBlocker quiet(ySlider_);
        ySlider_->setValue(xSlider_->value());
    }
    y_ = x_;
    WriteControls();
}

void CFixedCPI::OnOK() {
    ReadControls();
    // The session ended in the bad-number box: the dialog was cancelled.
    if (platform::TerminationRequested()) return;
    // Normalised before publishing: the caller keeps 16 bits of each.
    fixedCpiX = cpi::NormalizeCpi(x_);
    fixedCpiY = cpi::NormalizeCpi(y_);
    // accept() is overridden to do nothing, so the dialog has to close through done().
    done(QDialog::Accepted);
}

bool CFixedCPI::eventFilter(QObject* watched, QEvent* event) {
    Axis axis{};
    if (!EditOf(watched, axis)) return QDialog::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        if (platform::CommitsOnFocusChange(static_cast<QFocusEvent*>(event)))
            CommitFixedCpiEdit(axis, Trigger::Focus);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommitFixedCpiEdit(axis, Trigger::Enter);
            // Consumed here, so Enter reaches neither the edit nor keyPressEvent.
            return true;
        }
        break;
    }
    default:
        break;
    }
    return QDialog::eventFilter(watched, event);
}

void CFixedCPI::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Enter with neither edit focused only redraws; it never closes.
        WriteControls();
        // Not passed on: QDialog's own handler would click the default button on Enter.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);  // Escape cancels through reject()
}

// A press on the background moves no focus, so without this the focused edit's text would stay
// uncommitted.
void CFixedCPI::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        for (Axis a : kAxes)
            if (Edit(a)->hasFocus()) CommitFixedCpiEdit(a, Trigger::Click);
    }
    QDialog::mousePressEvent(event);
}

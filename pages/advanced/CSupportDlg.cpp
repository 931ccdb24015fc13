#include "pages/advanced/CSupportDlg.h"

#include <QApplication>
#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSlider>
#include <algorithm>
#include <optional>
#include <utility>

#include "config/MouseConfig.h"
#include "device/RateCheck.h"
#include "pages/advanced/CRateCheckDlg.h"
#include "platform/DialogBuilder.h"
#include "platform/DialogUnits.h"
#include "platform/UserActions.h"

namespace rules = advanced_rules;
using platform::Control;

namespace {

QString ToQString(const std::string& text) { return QString::fromStdString(text); }

}  // namespace

CSupportDlg::CSupportDlg(QWidget* parent, PageHost& host)
    : SettingsPage(parent, host, res::advanced::kTemplate) {
    using namespace res::advanced;
    for (std::size_t row = 0; row < rules::kRowCount; ++row) {
        sliders_[row] = Control<QSlider>(this, kRowSlider[row]);
        edits_[row] = Control<QLineEdit>(this, kRowEdit[row]);
    }
    spdtCombos_ = {Control<QComboBox>(this, kLeftSpdtCombo), Control<QComboBox>(this, kRightSpdtCombo)};
    pollingRate_ = Control<QComboBox>(this, kPollingRateCombo);
    motionSync_ = Control<QCheckBox>(this, kMotionSyncCheck);
    slamclickFilter_ = Control<QCheckBox>(this, kSlamclickFilterCheck);
    glassMode_ = Control<QCheckBox>(this, kGlassModeCheck);
    // Free room below the polling-rate list, ending where the list ends: the
    // template's rows leave it empty from the top row down to the filters. It
    // starts a little right of the list, so that a "Polling Rate" caption that
    // takes two lines stays nearer its list than this button.
    //: Button beside the polling rate: opens the check of the rate the computer receives
    rateCheck_ = new QPushButton(QCoreApplication::translate("RateCheck", "Check…"), this);
    rateCheck_->setObjectName(QStringLiteral("rateCheck"));
    rateCheck_->setAutoDefault(false);
    const platform::Rect r =
        platform::MapDialogRect({152, 38, 67, 14}, platform::BaseUnitsFor(font()));
    rateCheck_->setGeometry(r.x, r.y, r.width, r.height);
    //: Tool tip and screen-reader description of the "Check…" button
    const QString what = QCoreApplication::translate(
        "RateCheck", "Check how many reports a second the computer receives from the mouse");
    rateCheck_->setToolTip(what);
    rateCheck_->setAccessibleDescription(what);
    // Right after the list it checks in the keyboard order: the window chains a
    // page's controls in the order of its children, which stackUnder sets
    // (the button overlaps nothing, so nothing is drawn differently).
    const QObjectList& children = this->children();
    const auto list = std::find(children.begin(), children.end(), pollingRate_);
    if (list != children.end() && std::next(list) != children.end())
        if (auto* next = qobject_cast<QWidget*>(*std::next(list))) rateCheck_->stackUnder(next);
    connect(rateCheck_, &QPushButton::clicked, this, &CSupportDlg::OnRateCheck);
    OnInitDialog();
}

void CSupportDlg::OnInitDialog() {
    for (std::size_t row = 0; row < rules::kRowCount; ++row) {
        QSlider* slider = sliders_[row];
        slider->setRange(0, rules::kFilterMax);
        slider->setTickInterval(1);
        slider->setSingleStep(1);
        slider->setPageStep(5);  // a trackbar's page is a fifth of its range
        // Every user path moves the value: drag, groove click, keys, wheel and
        // the accessibility "set value". Code moves it under a signal blocker.
        connect(slider, &QSlider::valueChanged, this,
                [this, row](int position) { OnSliderMoved(row, position); });
        connect(edits_[row], &QLineEdit::textChanged, this, [this, row] { OnEditChanged(row); });
        edits_[row]->installEventFilter(this);
    }
    for (std::size_t row : {rules::kLeftRow, rules::kRightRow}) {
        connect(spdtCombos_[row], &QComboBox::activated, this,
                [this, row](int index) { OnSpdtModeChanged(row, index); });
    }
    connect(pollingRate_, &QComboBox::activated, this, &CSupportDlg::OnPollingRateChanged);
    // toggled, not clicked: the accessibility Toggle action emits only toggled.
    // Qt's Toggle action, like a click, leaves a disabled box alone.
    connect(motionSync_, &QCheckBox::toggled, this, &CSupportDlg::OnMotionSyncClicked);
    connect(slamclickFilter_, &QCheckBox::toggled, this, &CSupportDlg::OnSlamclickClicked);
    connect(glassMode_, &QCheckBox::toggled, this, &CSupportDlg::OnGlassModeClicked);
    ShowState(true);  // the start state: 8000Hz, modes off, every row at 8, slamclick on
}

void CSupportDlg::RefreshFromConfig() {
    const platform::CodeChange byCode;
    rules::Refresh(state_, workingConfig);
    ShowState(true);
}

void CSupportDlg::CollectToConfig() {
    ReadEditTexts();
    for (std::size_t row : {rules::kLeftRow, rules::kRightRow}) state_.spdtIndex[row] = SpdtSelection(row);
    state_.pollingIndex = pollingRate_->currentIndex();
    // The main window goes on with the copy and the write; it updates "APPLY" itself.
    Finish(rules::Collect(state_, workingConfig, appliedConfig), false);
}

void CSupportDlg::SelectPollingRate(std::uint8_t code) {
    const std::optional<int> index = rules::PollingIndexOfCode(code);
    if (!index) return;
    state_.pollingIndex = *index;
    // setCurrentIndex never emits activated, the signal the change handler listens to.
    pollingRate_->setCurrentIndex(*index);
}

void CSupportDlg::OnDeviceControlsEnabled(bool enabled) {
    deviceGroupEnabled_ = enabled;
    ShowEnabledStates();
}

void CSupportDlg::OnSliderMoved(std::size_t row, int position) {
    if (platform::RefuseIfDisabled(sliders_[row], state_.slider[row])) return;
    ReadEditTexts();
    Finish(rules::OnSliderMoved(state_, workingConfig, row, position), true);
}

void CSupportDlg::OnEditChanged(std::size_t row) {
    if (platform::RefuseIfDisabled(edits_[row], ToQString(state_.editText[row]))) return;
    ReadEditTexts();
    Finish(rules::OnEditChanged(state_, workingConfig, row), true);
}

void CSupportDlg::NormalizeEdit(std::size_t row) {
    ReadEditTexts();
    Finish(rules::NormalizeEdit(state_, workingConfig, row), true);
}

void CSupportDlg::OnSpdtModeChanged(std::size_t row, int index) {
    ReadEditTexts();
    Finish(rules::OnSpdtModeChanged(state_, workingConfig, row, index), true);
    if (QLineEdit* field = spdtCombos_[row]->lineEdit()) field->setCursorPosition(0);
}

void CSupportDlg::OnPollingRateChanged(int index) {
    ReadEditTexts();
    Finish(rules::OnPollingRateChanged(state_, workingConfig, index), true);
}

void CSupportDlg::OnMotionSyncClicked(bool ticked) {
    ReadEditTexts();
    Finish(rules::OnMotionSyncClicked(state_, workingConfig, ticked), true);
}

void CSupportDlg::OnSlamclickClicked(bool ticked) {
    ReadEditTexts();
    Finish(rules::OnSlamclickClicked(state_, workingConfig, ticked), true);
}

void CSupportDlg::OnGlassModeClicked(bool ticked) {
    ReadEditTexts();
    Finish(rules::OnGlassModeClicked(state_, workingConfig, appliedConfig, ticked), true);
}

void CSupportDlg::OnRateCheck() {
    // Device events wait until the dialog closes; the check sees an unplug itself.
    const platform::NestedUi open;
    CRateCheckDlg dlg(this, RateOfCode(appliedConfig.pollingRate));
    dlg.exec();
}

void CSupportDlg::ReadEditTexts() {
    for (std::size_t row = 0; row < rules::kRowCount; ++row)
        state_.editText[row] = edits_[row]->text().toStdString();
}

void CSupportDlg::ShowState(bool fromRecord) {
    for (std::size_t row = 0; row < rules::kRowCount; ++row) {
        {
            const QSignalBlocker block(sliders_[row]);
            sliders_[row]->setValue(state_.slider[row]);
        }
        const QString text = ToQString(state_.editText[row]);
        if (edits_[row]->text() != text) {
            const QSignalBlocker block(edits_[row]);
            edits_[row]->setText(text);
        }
    }
    for (std::size_t row : {rules::kLeftRow, rules::kRightRow}) {
        QComboBox* combo = spdtCombos_[row];
        const int index = state_.spdtIndex[row];
        if (index == rules::kNoSelection) continue;  // typed text stays until the next refresh
        const QSignalBlocker block(combo);
        const bool changed = combo->currentIndex() != index || fromRecord;
        combo->setCurrentIndex(index);
        if (fromRecord && combo->currentText() != combo->itemText(index))
            combo->setEditText(combo->itemText(index));
        // The field is narrower than "Zelo Speed Mode": show its start, not its end.
        if (changed && combo->lineEdit() != nullptr) combo->lineEdit()->setCursorPosition(0);
    }
    {
        const QSignalBlocker block(pollingRate_);
        if (state_.pollingIndex != rules::kNoSelection) pollingRate_->setCurrentIndex(state_.pollingIndex);
    }
    for (auto [box, ticked] : {std::pair{motionSync_, state_.motionSyncBox},
                               std::pair{slamclickFilter_, state_.slamclickBox},
                               std::pair{glassMode_, state_.glassModeBox}}) {
        const QSignalBlocker block(box);
        box->setChecked(ticked);
    }
    ShowEnabledStates();
}

void CSupportDlg::ShowEnabledStates() {
    // Disabling the focused edit of a row going into an SPDT mode commits nothing.
    const platform::CodeChange byCode;
    // The page's rule holds only while the group is enabled: without a mouse
    // every control of the group stays disabled, "Glass Mode" alone enabled.
    for (std::size_t row = 0; row < rules::kRowCount; ++row) {
        const bool enabled = deviceGroupEnabled_ && state_.rowEnabled[row];
        sliders_[row]->setEnabled(enabled);
        edits_[row]->setEnabled(enabled);
    }
    pollingRate_->setEnabled(deviceGroupEnabled_ && state_.pollingEnabled);
    rateCheck_->setEnabled(deviceGroupEnabled_);
}

void CSupportDlg::Finish(const rules::Effects& effects, bool updateApply) {
    ShowState();
    if (effects.lod == rules::LodChange::Remove07) host_.RemoveLod07Entry();
    if (effects.lod == rules::LodChange::Restore07) host_.RestoreLod07Entry();
    if (updateApply) host_.UpdateApplyButton();
    if (effects.invalidRow) ShowInvalidRow(*effects.invalidRow);
}

void CSupportDlg::ShowInvalidRow(std::size_t row) {
    // One box at a time: what happens while it is open may read the edits again.
    if (platform::WarningOpen()) return;
    const bool focused = edits_[row]->hasFocus();
    platform::ShowWarning(
        //: Message when a filter value is not a whole number from 0 to 255
        this, QCoreApplication::translate("Dialog", "Enter an integer between 0 and 255."));
    // The box took the focus from the edit, which normalises it. Platforms that
    // sent no focus-out for that (no window manager) get the same here, once.
    if (focused && !rules::ParseFilterByte(edits_[row]->text().toStdString())) NormalizeEdit(row);
    edits_[row]->setFocus(Qt::OtherFocusReason);
    edits_[row]->selectAll();
}

int CSupportDlg::SpdtSelection(std::size_t row) const {
    const QComboBox* combo = spdtCombos_[row];
    const int index = combo->currentIndex();
    if (index < 0 || combo->currentText() != combo->itemText(index)) return rules::kNoSelection;
    return index;
}

bool CSupportDlg::eventFilter(QObject* watched, QEvent* event) {
    const auto* at = std::find(edits_.begin(), edits_.end(), watched);
    if (at == edits_.end()) return SettingsPage::eventFilter(watched, event);
    const auto row = static_cast<std::size_t>(at - edits_.begin());
    switch (event->type()) {
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            // Code that disables the edit commits nothing: a row that has just
            // gone into an SPDT mode must keep its mode's code.
            if (platform::CommitsOnFocusChange(static_cast<QFocusEvent*>(event)))
                NormalizeEdit(row);
            break;
        case QEvent::KeyPress: {
            const int key = static_cast<QKeyEvent*>(event)->key();
            // Enter normalises, then goes on to the page, which swallows it.
            if (key == Qt::Key_Return || key == Qt::Key_Enter) NormalizeEdit(row);
            break;
        }
        default:
            break;
    }
    return false;
}

void CSupportDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        // Row order; at most one edit has the focus.
        for (std::size_t row = 0; row < rules::kRowCount; ++row) {
            if (edits_[row]->hasFocus()) {
                NormalizeEdit(row);
                break;
            }
        }
    }
    SettingsPage::mousePressEvent(event);
}

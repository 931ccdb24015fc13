/*
 * Keeps three copies of each CPI value in step: the slider and edit on the page, page_, and
 * workingConfig. A user's change goes into page_ first, then StoreStageAndUpdate writes that stage
 * into workingConfig and has the host re-evaluate APPLY. Fills by code must stay silent, so
 * sliders and check boxes are wrapped in a QSignalBlocker and edits in a platform::CodeChange,
 * which the textChanged lambda tests. Typing stores a value at once, but the edit's text is
 * tidied, its slider moved and a linked partner axis updated only by CommitCpiEdit, on a focus
 * change, Enter or a click on the page. RefreshFromConfig loads everything from workingConfig and
 * CollectToConfig stores it back.
 */
#include "pages/basic/CSensorDlg.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QSignalBlocker>
#include <QSlider>

#include "config/MouseConfig.h"
#include "pages/basic/CDhsStatic.h"
#include "platform/DialogBuilder.h"
#include "platform/UserActions.h"

using namespace res::basic;
using cpi::Axis;
using platform::Control;

namespace {

// Entry i colours the swatch of stage i. If kStageCount grew, the missing entries would silently
// become default, invalid colours instead of failing to compile.
constexpr std::array<QColor, cpi::kStageCount> kStageColours = {
    QColor(0, 0, 255), QColor(0, 255, 0), QColor(255, 255, 0), QColor(255, 0, 0)};

constexpr Axis kAxes[] = {Axis::X, Axis::Y};

Axis Partner(Axis a) { return a == Axis::X ? Axis::Y : Axis::X; }

QString Decimal(std::uint32_t v) { return QString::number(v); }

std::string TextOf(const QLineEdit* edit) { return edit->text().toStdString(); }

// Leaves an edit that already shows the text alone, caret and selection too.
void ShowText(QLineEdit* edit, const QString& text) {
    if (edit->text() != text) edit->setText(text);
}

}  // namespace

CSensorDlg::CSensorDlg(QWidget* parent, PageHost& host) : SettingsPage(parent, host, kTemplate) {
    stageCount_ = Control<QComboBox>(this, kStageCountCombo);
    lod_ = Control<QComboBox>(this, kLodCombo);
    xySettings_ = Control<QCheckBox>(this, kXySettingsCheck);
    angleSnapping_ = Control<QCheckBox>(this, kAngleSnappingCheck);
    rippleControl_ = Control<QCheckBox>(this, kRippleControlCheck);
    for (std::size_t i = 0; i < cpi::kStageCount; ++i) {
        xSliders_[i] = Control<QSlider>(this, kStageXSlider[i]);
        ySliders_[i] = Control<QSlider>(this, kStageYSlider[i]);
        xEdits_[i] = Control<QLineEdit>(this, kStageXEdit[i]);
        yEdits_[i] = Control<QLineEdit>(this, kStageYEdit[i]);
        swatches_[i] = CDhsStatic::Replace(platform::FindControl(this, kStageSwatch[i]));
        swatches_[i]->SetBackgroundColour(kStageColours[i]);
    }

    // OnInitDialog: four stages, "1mm", the sliders and values of the defaults.
    stageCount_->setCurrentIndex(3);
    SelectLodText("1mm");
    for (int stage = 0; stage < cpi::kStageCount; ++stage) {
        for (Axis a : kAxes) {
            QSlider* slider = Slider(stage, a);
            const QSignalBlocker quiet(slider);
            // The range comes before the position, because QSlider clamps setValue to its current
            // range, which by default ends at 99.
            slider->setRange(1, cpi::kStageSliderMax);
            SetSlider(stage, a, page_.Value(stage, a));
        }
    }
    WriteControls();

    // Every user path reaches a handler; fills by code are blocked or guarded.
    for (int stage = 0; stage < cpi::kStageCount; ++stage) {
        for (Axis a : kAxes) {
            // stage and a are captured by value, so each connection keeps its own pair after the
            // loops have moved on.
            connect(Slider(stage, a), &QSlider::valueChanged, this,
                    [this, stage, a](int p) { OnStageSliderMoved(stage, a, p); });
            connect(Edit(stage, a), &QLineEdit::textChanged, this, [this, stage, a] {
                if (platform::CodeIsChanging()) return;  // the page's own fill
                // page_ still holds the value from before this change, so its text can be handed
                // over as the one to show. When the change is refused, neither page_ nor
                // workingConfig is touched.
                if (platform::RefuseIfDisabled(Edit(stage, a), Decimal(page_.Value(stage, a))))
                    return;
                OnCpiEditChanged(stage, a);
            });
            // Focus changes and Enter inside an edit are handled by QLineEdit itself, so the page
            // has to see them first, in eventFilter, to commit the text.
            Edit(stage, a)->installEventFilter(this);
        }
    }
    // Qt's Toggle action, like a click, leaves a disabled box alone.
    connect(xySettings_, &QCheckBox::toggled, this, [this] { OnXySettingsClicked(); });
    connect(angleSnapping_, &QCheckBox::toggled, this, &CSensorDlg::OnAngleSnappingClicked);
    connect(rippleControl_, &QCheckBox::toggled, this, &CSensorDlg::OnRippleControlClicked);
    // activated is emitted for the user's choices only, which is why RefreshFromConfig can set the
    // index of both combo boxes without a blocker.
    connect(stageCount_, &QComboBox::activated, this, &CSensorDlg::OnStageCountSelected);
    connect(lod_, &QComboBox::activated, this, &CSensorDlg::OnLodSelected);
}

CSensorDlg::~CSensorDlg() {
    // The edits outlive this part of the page by a moment; their last focus
    // change must not reach the handlers.
    for (int stage = 0; stage < cpi::kStageCount; ++stage)
        for (Axis a : kAxes) Edit(stage, a)->removeEventFilter(this);
}

// ---- Controls ---------------------------------------------------------------

QSlider* CSensorDlg::Slider(int stage, Axis axis) const {
    return (axis == Axis::X ? xSliders_ : ySliders_)[std::size_t(stage)];
}

QLineEdit* CSensorDlg::Edit(int stage, Axis axis) const {
    return (axis == Axis::X ? xEdits_ : yEdits_)[std::size_t(stage)];
}

// Without the blocker setValue would run OnStageSliderMoved, and a value set by code would come
// back as a user's move and be stored again.
void CSensorDlg::SetSlider(int stage, Axis axis, std::uint32_t value) {
    QSlider* slider = Slider(stage, axis);
    const QSignalBlocker quiet(slider);
    slider->setValue(cpi::SliderPosition(value, cpi::kStageSliderMax));
}

void CSensorDlg::SetEditText(int stage, Axis axis, std::uint32_t value) {
    // byCode lives until the function returns, and setText emits textChanged before that, so the
    // change is recognised as the page's own.
    const platform::CodeChange byCode;
    ShowText(Edit(stage, axis), Decimal(value));
}

// Only pointers are compared, so any watched object may be passed in. For an object that is no CPI
// edit the default EditRef comes back, whose stage of -1 makes valid() false.
CSensorDlg::EditRef CSensorDlg::EditOf(const QObject* object) const {
    for (int stage = 0; stage < cpi::kStageCount; ++stage)
        for (Axis a : kAxes)
            if (Edit(stage, a) == object) return {stage, a};
    return {};
}

CSensorDlg::EditRef CSensorDlg::FocusedEdit() const {
    for (int stage = 0; stage < cpi::kStageCount; ++stage)
        for (Axis a : kAxes)
            if (Edit(stage, a)->hasFocus()) return {stage, a};
    return {};
}

void CSensorDlg::SelectLodText(std::string_view text) {
    // Entries are found by their template text, whatever the language shows.
    const int index = lod_->findData(QString::fromUtf8(text.data(), qsizetype(text.size())));
    // A text without an entry, such as "0.7mm" while Glass Mode has it removed, leaves the
    // selection as it is.
    if (index >= 0) lod_->setCurrentIndex(index);  // emits no activated
}

void CSensorDlg::UpdateApplyButton() { host_.UpdateApplyButton(); }

void CSensorDlg::StoreStageAndUpdate(int stage) {
    cpi::StoreStage(page_, stage, workingConfig);
    UpdateApplyButton();
}

// ---- Data exchange ----------------------------------------------------------

void CSensorDlg::WriteControls() {
    // Sliders are not drawn here; whoever changes a value in page_ moves its slider with
    // SetSlider.
    const platform::CodeChange byCode;
    for (int stage = 0; stage < cpi::kStageCount; ++stage)
        for (Axis a : kAxes) ShowText(Edit(stage, a), Decimal(page_.Value(stage, a)));
    {
        // The CodeChange above is tested only by the edits' handler. toggled needs its own
        // blocker, or ticking the box here would run OnXySettingsClicked.
        const QSignalBlocker quiet(xySettings_);
        xySettings_->setChecked(page_.xySeparate);
    }
}

// Reads all X edits first, then all Y edits, and stops at the first bad one. If X of stage 1
// fails, X of stage 0 is already in page_, while the later X values, all Y values and xySeparate
// have not been read.
bool CSensorDlg::ReadControls() {
    for (Axis a : kAxes) {
        for (int stage = 0; stage < cpi::kStageCount; ++stage) {
            QLineEdit* edit = Edit(stage, a);
            const std::optional<std::uint32_t> n = cpi::ReadCpiNumber(TextOf(edit));
            if (n) {
                page_.Value(stage, a) = *n;
                continue;
            }
            // One box at a time: a reading asked for while it is open fails quietly.
            if (platform::WarningOpen()) return false;
            // Has to be asked before the warning opens, since the box takes the focus away.
            const bool focused = edit->hasFocus();
            platform::ShowWarning(
                //: Message when a CPI value is not a positive whole number
                this, QCoreApplication::translate("Dialog", "Enter a positive integer."));
            // The box took the focus from the edit: that is a commit, made once
            // here rather than by whichever focus events the platform sends.
            if (focused) CommitCpiEdit(stage, a, Trigger::Focus);
            // Focus returns to the rejected edit with its text selected, so the next key typed
            // replaces it.
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
            return false;
        }
    }
    page_.xySeparate = xySettings_->isChecked();
    return true;
}

// ---- Stage editor -----------------------------------------------------------

void CSensorDlg::OnStageSliderMoved(int stage, Axis axis, int position) {
    // page_ is not updated until MoveSlider below, so this is the position that belongs to the
    // value before the move.
    const int shown = cpi::SliderPosition(page_.Value(stage, axis), cpi::kStageSliderMax);
    if (platform::RefuseIfDisabled(Slider(stage, axis), shown)) return;
    cpi::MoveSlider(page_, stage, axis, position);
    // With linked axes the partner's slider follows at once; SetSlider keeps that from counting as
    // a second move.
    if (!page_.xySeparate) SetSlider(stage, Partner(axis), page_.Value(stage, axis));
    StoreStageAndUpdate(stage);
    // Comes last, because it redraws the edits from the values the move has just put into page_.
    WriteControls();
}

// Reads every edit, not just the changed one, and goes on even if that fails: whatever page_ then
// holds for this edit is normalised and stored. The text itself is not rewritten, so the user can
// go on typing.
void CSensorDlg::OnCpiEditChanged(int stage, Axis axis) {
    ReadControls();
    page_.Value(stage, axis) = cpi::NormalizeCpi(page_.Value(stage, axis));
    StoreStageAndUpdate(stage);
}

void CSensorDlg::CommitCpiEdit(int stage, Axis axis, Trigger trigger) {
    const std::uint32_t v = cpi::ParseCpiText(TextOf(Edit(stage, axis)));
    page_.Value(stage, axis) = v;
    SetSlider(stage, axis, v);
    // The rewrite stores v through the change handler; Qt sends no change for
    // an unchanged text, so the handler is called here.
    SetEditText(stage, axis, v);
    OnCpiEditChanged(stage, axis);
    if (!page_.xySeparate) {
        const Axis partner = Partner(axis);
        // Must follow the handler call above, whose ReadControls reads every edit. If X is
        // committed as 1600 while the Y edit still reads 800, that read has just put 800 into
        // page_ for Y, and only this line makes it 1600.
        page_.Value(stage, partner) = v;
        SetSlider(stage, partner, v);
        // A focus commit has no full redraw at the end, so the partner's edit is rewritten here.
        // Enter leaves it to WriteControls below, and so does a click, except in the X edit of the
        // first stage.
        const bool rewritePartner =
            trigger == Trigger::Focus ||
            (trigger == Trigger::Click && stage == 0 && axis == Axis::X);
        if (rewritePartner) {
            // The text goes first, since the handler on the next line reads the value back from
            // the edit.
            SetEditText(stage, partner, v);
            OnCpiEditChanged(stage, partner);
        }
        // Whatever was redrawn, the record now holds what the page shows.
        StoreStageAndUpdate(stage);
    }
    if (trigger != Trigger::Focus) WriteControls();
}

// ReadControls brings the box's new state into page_.xySeparate. A ticked box means separate axes,
// and nothing has to be linked; otherwise every Y value takes over its X value.
void CSensorDlg::OnXySettingsClicked() {
    ReadControls();
    if (page_.xySeparate) return;
    for (int stage = 0; stage < cpi::kStageCount; ++stage) {
        const QSignalBlocker quiet(Slider(stage, Axis::Y));
        // A position can be copied directly because the constructor gives X and Y sliders the same
        // range. The blocker above prevents a run of OnStageSliderMoved for each stage.
        Slider(stage, Axis::Y)->setValue(Slider(stage, Axis::X)->value());
    }
    cpi::LinkAxes(page_);
    // The record follows the page, so the linked values can be applied.
    for (int stage = 0; stage < cpi::kStageCount; ++stage) cpi::StoreStage(page_, stage, workingConfig);
    UpdateApplyButton();
    WriteControls();
}

void CSensorDlg::OnStageCountSelected(int index) {
    // The entries start at one stage, so index 3 means four stages.
    const int n = index + 1;
    ShowStageRows(n);
    workingConfig.cpiStageCount = static_cast<std::uint8_t>(n);
    UpdateApplyButton();
}

void CSensorDlg::ShowStageRows(int count) {
    // Hiding the focused edit moves no value into the record.
    const platform::CodeChange byCode;
    const std::array<bool, cpi::kStageCount> rows = cpi::VisibleStageRows(count);
    for (std::size_t k = 0; k < cpi::kStageCount; ++k) {
        for (int id : {kStageLabel[k], kStageSwatch[k], kStageXLabel[k], kStageYLabel[k],
                       kStageXSlider[k], kStageYSlider[k], kStageXEdit[k], kStageYEdit[k]}) {
            // One flag decides for all the controls of stage k, so a row appears or vanishes as a
            // whole. An id without a widget is skipped.
            if (QWidget* w = platform::FindControl(this, id)) w->setVisible(rows[k]);
        }
    }
}

// ---- Lift-off distance and switches -----------------------------------------

void CSensorDlg::OnLodSelected(int index) {
    if (index < 0) return;
    // Looks the code up by the item data, which holds the template text, because the visible text
    // may be translated. A text without a code leaves liftOffDistance unchanged.
    const std::optional<std::uint8_t> code = cpi::LiftOffCodeForText(lod_->itemData(index).toString().toStdString());
    if (!code) return;
    workingConfig.liftOffDistance = *code;
    UpdateApplyButton();
}

void CSensorDlg::OnAngleSnappingClicked(bool ticked) {
    workingConfig.angleSnapping = cpi::SwitchByte(ticked);
    UpdateApplyButton();
}

void CSensorDlg::OnRippleControlClicked(bool ticked) {
    workingConfig.rippleControl = cpi::SwitchByte(ticked);
    UpdateApplyButton();
}

void CSensorDlg::RemoveLod07Entry() {
    // Relies on 0.7 mm being the first of three entries, which is why it is always inserted at
    // index 0. With two entries left, a second call removes nothing.
    if (lod_->count() > 2) lod_->removeItem(0);
    // Only the display moves to the next entry. setCurrentIndex does not run OnLodSelected, so
    // liftOffDistance keeps 0.7 mm for RestoreLod07Entry to find.
    if (workingConfig.liftOffDistance == kLiftOff07mm) lod_->setCurrentIndex(0);
}

void CSensorDlg::RestoreLod07Entry() {
    // This text is both the search key and the data stored with the entry, so a repeated call
    // finds it and inserts nothing.
    const QString entry = QString::fromUtf8(cpi::kLiftOff07Text.data(), qsizetype(cpi::kLiftOff07Text.size()));
    // Inserting keeps the selected entry selected.
    if (lod_->count() <= 2 && lod_->findData(entry) < 0)
        lod_->insertItem(0, platform::ItemText(cpi::kLiftOff07Text), entry);
    // Ticking and unticking Glass Mode must not change what the next APPLY writes.
    if (workingConfig.liftOffDistance == kLiftOff07mm) SelectLodText(cpi::kLiftOff07Text);
}

// ---- Page protocol ----------------------------------------------------------

void CSensorDlg::RefreshFromConfig() {
    const platform::CodeChange byCode;
    const QString entry = QString::fromUtf8(cpi::kLiftOff07Text.data(), qsizetype(cpi::kLiftOff07Text.size()));
    // The entry has to be back before the selection below; otherwise a stored 0.7 mm would not be
    // found and the old selection would stay.
    if (lod_->count() <= 2 && lod_->findData(entry) < 0)
        lod_->insertItem(0, platform::ItemText(cpi::kLiftOff07Text), entry);
    SelectLodText(cpi::LiftOffTextForCode(workingConfig.liftOffDistance));
    {
        // setChecked emits toggled, whose handlers write to workingConfig, and a refresh must only
        // read it.
        const QSignalBlocker quietSnapping(angleSnapping_);
        const QSignalBlocker quietRipple(rippleControl_);
        angleSnapping_->setChecked(cpi::SwitchOn(workingConfig.angleSnapping));
        rippleControl_->setChecked(cpi::SwitchOn(workingConfig.rippleControl));
    }
    stageCount_->setCurrentIndex(cpi::StageCountIndex(workingConfig.cpiStageCount));
    // Everything below that shows a CPI value draws it from page_, so the stages are loaded first.
    page_ = cpi::LoadStages(workingConfig);
    for (int stage = 0; stage < cpi::kStageCount; ++stage)
        for (Axis a : kAxes) SetSlider(stage, a, page_.Value(stage, a));
    ShowStageRows(workingConfig.cpiStageCount);
    WriteControls();
}

void CSensorDlg::CollectToConfig() {
    ReadControls();
    const int lodIndex = lod_->currentIndex();
    // Both an empty selection and an entry without a known code end in kLiftOffWithoutSelection.
    workingConfig.liftOffDistance =
        lodIndex < 0 ? cpi::kLiftOffWithoutSelection
                     : cpi::LiftOffCodeForText(lod_->itemData(lodIndex).toString().toStdString())
                           .value_or(cpi::kLiftOffWithoutSelection);
    workingConfig.angleSnapping = cpi::SwitchByte(angleSnapping_->isChecked());
    workingConfig.rippleControl = cpi::SwitchByte(rippleControl_->isChecked());
    const int countIndex = stageCount_->currentIndex();
    // StoreStages gets the combo's zero-based index, not the number of stages, and nullopt when
    // nothing is selected.
    cpi::StoreStages(page_, countIndex < 0 ? std::nullopt : std::optional<int>(countIndex),
                     workingConfig);
}

// ---- Keys and mouse ---------------------------------------------------------

bool CSensorDlg::eventFilter(QObject* watched, QEvent* event) {
    const EditRef edit = EditOf(watched);
    if (!edit.valid()) return SettingsPage::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        // Gaining the focus can commit as well as losing it; CommitsOnFocusChange decides. The
        // event then goes on to the edit, which needs it for its caret.
        if (platform::CommitsOnFocusChange(static_cast<QFocusEvent*>(event)))
            CommitCpiEdit(edit.stage, edit.axis, Trigger::Focus);
        break;
    case QEvent::KeyPress: {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            CommitCpiEdit(edit.stage, edit.axis, Trigger::Enter);
            return true;  // Enter never leaves the page
        }
        break;
    }
    default:
        break;
    }
    return SettingsPage::eventFilter(watched, event);
}

void CSensorDlg::keyPressEvent(QKeyEvent* event) {
    // Enter with the focus on any control but a CPI edit only redraws the values.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) WriteControls();
    SettingsPage::keyPressEvent(event);
}

// Presses that a child control accepts do not arrive here. A click on the bare page need not move
// the focus, so no focus event would commit the text, and it is committed here.
void CSensorDlg::mousePressEvent(QMouseEvent* event) {
    if (event->button() == Qt::LeftButton) {
        const EditRef edit = FocusedEdit();
        if (edit.valid())
            CommitCpiEdit(edit.stage, edit.axis, Trigger::Click);
        else
            WriteControls();
    }
    SettingsPage::mousePressEvent(event);
}

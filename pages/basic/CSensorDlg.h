// The Basic Settings page: CPI stages, lift-off distance, angle snapping, ripple control.
#pragma once

#include <array>

#include "pages/SettingsPage.h"
#include "rules/CpiRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QSlider;
class CDhsStatic;

class CSensorDlg : public SettingsPage {
public:
    CSensorDlg(QWidget* parent, PageHost& host);
    ~CSensorDlg() override;

    // Shows workingConfig in every control; workingConfig itself is not changed.
    void RefreshFromConfig() override;
    // Stores every control into workingConfig before APPLY.
    void CollectToConfig();

    // Glass Mode takes "0.7mm" out of the lift-off list and puts it back as the
    // first entry. Neither changes liftOffDistance; while it holds 0.7 mm, the
    // removal shows "1mm" and the restore "0.7mm" again.
    void RemoveLod07Entry();
    void RestoreLod07Entry();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    using Trigger = cpi::CommitTrigger;

    struct EditRef {
        int stage = -1;
        cpi::Axis axis = cpi::Axis::X;
        bool valid() const { return stage >= 0; }
    };

    void OnStageSliderMoved(int stage, cpi::Axis axis, int position);
    void OnCpiEditChanged(int stage, cpi::Axis axis);
    void CommitCpiEdit(int stage, cpi::Axis axis, Trigger trigger);
    void OnXySettingsClicked();
    void OnStageCountSelected(int index);
    void OnLodSelected(int index);
    void OnAngleSnappingClicked(bool ticked);
    void OnRippleControlClicked(bool ticked);
    void ShowStageRows(int count);

    // Page values to controls; no handler runs meanwhile.
    void WriteControls();
    // Controls to page values. False after "Enter a positive integer.", when the
    // values from the failing edit on stay as they were.
    bool ReadControls();

    // The record follows the page: stores `stage` and re-evaluates "APPLY".
    void StoreStageAndUpdate(int stage);
    void UpdateApplyButton();

    QSlider* Slider(int stage, cpi::Axis axis) const;
    QLineEdit* Edit(int stage, cpi::Axis axis) const;
    void SetSlider(int stage, cpi::Axis axis, std::uint32_t value);
    // Rewrites one edit's text without running its change handler.
    void SetEditText(int stage, cpi::Axis axis, std::uint32_t value);
    EditRef EditOf(const QObject* object) const;
    EditRef FocusedEdit() const;
    void SelectLodText(std::string_view text);

    cpi::StagePage page_;
    std::array<QSlider*, cpi::kStageCount> xSliders_{}, ySliders_{};
    std::array<QLineEdit*, cpi::kStageCount> xEdits_{}, yEdits_{};
    std::array<CDhsStatic*, cpi::kStageCount> swatches_{};
    QComboBox* stageCount_ = nullptr;
    QComboBox* lod_ = nullptr;
    QCheckBox* xySettings_ = nullptr;
    QCheckBox* angleSnapping_ = nullptr;
    QCheckBox* rippleControl_ = nullptr;

};

// The Advanced Settings page: polling rate, motion sync, multiclick filters,
// SPDT modes, slamclick filter, glass mode. The rules live in AdvancedRules;
// this window forwards its controls' notifications to them and shows the result.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

#include "pages/SettingsPage.h"
#include "rules/AdvancedRules.h"

class QCheckBox;
class QComboBox;
class QLineEdit;
class QPushButton;
class QSlider;

class CSupportDlg : public SettingsPage {
public:
    CSupportDlg(QWidget* parent, PageHost& host);
    void RefreshFromConfig() override;
    // Stores every control into workingConfig before APPLY.
    void CollectToConfig();

    // Shows a polling-rate code (1, 2, 4 or 8) in the polling-rate combo without
    // running the combo's change handler; any other code changes nothing. UI
    // thread only: the listener's notices reach it through a queued call.
    void SelectPollingRate(std::uint8_t code);

    // The main window has just enabled or disabled this page's device group.
    // Enabling leaves disabled what the page's own rule disables: the slider and
    // edit of a row in an SPDT mode, and the polling-rate combo under Glass Mode.
    void OnDeviceControlsEnabled(bool enabled);

protected:
    // Focus changes and Enter in the five filter edits.
    bool eventFilter(QObject* watched, QEvent* event) override;
    // A click on the background normalises the focused filter edit first.
    void mousePressEvent(QMouseEvent* event) override;

private:
    void OnInitDialog();
    void OnSliderMoved(std::size_t row, int position);
    void OnEditChanged(std::size_t row);
    void NormalizeEdit(std::size_t row);
    void OnSpdtModeChanged(std::size_t row, int index);
    void OnPollingRateChanged(int index);
    void OnMotionSyncClicked(bool ticked);
    void OnSlamclickClicked(bool ticked);
    void OnGlassModeClicked(bool ticked);
    // "Check…": the rate check's dialog, against the rate the mouse holds.
    void OnRateCheck();

    // Copies what the user may have typed into the state.
    void ReadEditTexts();
    // Shows the state in every control without notifying the page. `fromRecord`
    // also clears text typed into an SPDT combo.
    void ShowState(bool fromRecord = false);
    void ShowEnabledStates();
    // Shows the state, then does what the rule asked of the window.
    void Finish(const advanced_rules::Effects& effects, bool updateApply);
    void ShowInvalidRow(std::size_t row);
    // The SPDT combo's selection; typed text that names no entry is no selection.
    int SpdtSelection(std::size_t row) const;

    advanced_rules::PageState state_;
    bool deviceGroupEnabled_ = true;  // as the main window last set the group

    std::array<QSlider*, advanced_rules::kRowCount> sliders_{};
    std::array<QLineEdit*, advanced_rules::kRowCount> edits_{};
    std::array<QComboBox*, 2> spdtCombos_{};
    QComboBox* pollingRate_ = nullptr;
    QCheckBox* motionSync_ = nullptr;
    QCheckBox* slamclickFilter_ = nullptr;
    QCheckBox* glassMode_ = nullptr;
    // Beside the polling rate, below its list: not a control of the template.
    QPushButton* rateCheck_ = nullptr;
};

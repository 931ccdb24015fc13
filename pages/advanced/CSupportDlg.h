// The Advanced Settings page: polling rate, motion sync, multiclick filters,
// SPDT modes, slamclick filter, glass mode.
#pragma once

#include <cstdint>

#include "pages/SettingsPage.h"

class CSupportDlg : public SettingsPage {
public:
    explicit CSupportDlg(QWidget* parent);
    void RefreshFromConfig() override;
    // Stores every control into workingConfig before APPLY.
    void CollectToConfig();

    // Shows a polling-rate code (1, 2, 4 or 8) in the polling-rate combo without
    // running the combo's change handler; any other code changes nothing. UI
    // thread only: the listener's notices reach it through a queued call.
    void SelectPollingRate(std::uint8_t code);
};

// The Basic Settings page: CPI stages, lift-off distance, angle snapping, ripple control.
#pragma once

#include "pages/SettingsPage.h"

class CSensorDlg : public SettingsPage {
public:
    explicit CSensorDlg(QWidget* parent);
    void RefreshFromConfig() override;
    // Stores every control into workingConfig before APPLY.
    void CollectToConfig();
};

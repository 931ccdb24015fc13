// The Basic Settings page: CPI stages, lift-off distance, angle snapping, ripple control.
#pragma once

#include "pages/SettingsPage.h"

class CSensorDlg : public SettingsPage {
public:
    explicit CSensorDlg(QWidget* parent);
    void RefreshFromConfig() override;
    // Stores every control into workingConfig before APPLY.
    void CollectToConfig();

    // Glass Mode takes "0.7mm" out of the lift-off list and puts it back as the
    // first entry; neither changes liftOffDistance.
    void RemoveLod07Entry();
    void RestoreLod07Entry();
};

// The Advanced Settings page: polling rate, motion sync, multiclick filters,
// SPDT modes, slamclick filter, glass mode.
#pragma once

#include "pages/SettingsPage.h"

class CSupportDlg : public SettingsPage {
public:
    explicit CSupportDlg(QWidget* parent);
    void RefreshFromConfig() override;
    // Stores every control into workingConfig before APPLY.
    void CollectToConfig();
};

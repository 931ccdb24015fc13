// The Button Mapping page: the action of every button and wheel direction,
// left-handed mode. Writes its choices into workingConfig as they are made.
#pragma once

#include "pages/SettingsPage.h"

class CMouseSet : public SettingsPage {
public:
    explicit CMouseSet(QWidget* parent);
    void RefreshFromConfig() override;
};

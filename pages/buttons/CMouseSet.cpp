#include "pages/buttons/CMouseSet.h"

CMouseSet::CMouseSet(QWidget* parent) : SettingsPage(parent, res::buttons::kTemplate) {}

void CMouseSet::RefreshFromConfig() {}

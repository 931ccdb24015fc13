#include "pages/basic/CSensorDlg.h"

CSensorDlg::CSensorDlg(QWidget* parent) : SettingsPage(parent, res::basic::kTemplate) {}

void CSensorDlg::RefreshFromConfig() {}

void CSensorDlg::CollectToConfig() {}

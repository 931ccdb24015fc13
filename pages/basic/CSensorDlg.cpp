#include "pages/basic/CSensorDlg.h"

CSensorDlg::CSensorDlg(QWidget* parent) : SettingsPage(parent, res::basic::kTemplate) {}

void CSensorDlg::RefreshFromConfig() {}

void CSensorDlg::CollectToConfig() {}

void CSensorDlg::RemoveLod07Entry() {}

void CSensorDlg::RestoreLod07Entry() {}

#include "pages/advanced/CSupportDlg.h"

CSupportDlg::CSupportDlg(QWidget* parent) : SettingsPage(parent, res::advanced::kTemplate) {}

void CSupportDlg::RefreshFromConfig() {}

void CSupportDlg::CollectToConfig() {}

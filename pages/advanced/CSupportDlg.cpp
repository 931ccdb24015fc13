#include "pages/advanced/CSupportDlg.h"

#include <QComboBox>

#include "platform/DialogBuilder.h"

CSupportDlg::CSupportDlg(QWidget* parent) : SettingsPage(parent, res::advanced::kTemplate) {}

void CSupportDlg::RefreshFromConfig() {}

void CSupportDlg::CollectToConfig() {}

void CSupportDlg::SelectPollingRate(std::uint8_t code) {
    int index = -1;
    switch (code) {
        case 8: index = 0; break;
        case 4: index = 1; break;
        case 2: index = 2; break;
        case 1: index = 3; break;
        default: return;
    }
    // setCurrentIndex never emits activated, the signal the change handler listens to.
    if (auto* combo = platform::Control<QComboBox>(this, res::advanced::kPollingRateCombo))
        combo->setCurrentIndex(index);
}

#include "pages/basic/CFixedCPI.h"

#include "platform/DialogBuilder.h"

std::uint32_t fixedCpiX = 0;
std::uint32_t fixedCpiY = 0;

CFixedCPI::CFixedCPI(QWidget* parent) : QDialog(parent) {
    platform::BuildControls(this, res::Template(res::fixed_cpi::kTemplate));
}
